// What the game's flags ask for.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "platform/store.h"
#include "shell/settings.h"

namespace kolvash {

struct CommandLine {
  bool fullscreen = false;
  bool verbose = false;
  std::string dataDir;
  std::string caFile;
  std::string deviceId;
  std::uint64_t seed = 0;
  Settings settings;
};

/// Nothing when the help was asked for, and has been printed. A bad flag throws.
std::optional<CommandLine> readCommandLine(int argc, char** argv);

/// `--device-id`, or else the identifier kept for this user, which the saves' `progress` may seed. Where it
/// could not be kept is told on `tell`.
std::string deviceIdOf(const CommandLine& line, const Store& progress,
                       const std::function<void(const std::string&)>& tell);

}  // namespace kolvash
