// What the game's flags ask for.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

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

}  // namespace kolvash
