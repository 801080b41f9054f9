#include "platform/desktop/device_id.h"

#include <fmt/core.h>
#include <sodium.h>

#include <algorithm>
#include <filesystem>
#include <stdexcept>

#include "platform/desktop/files.h"

namespace kolvash {
namespace {

namespace fs = std::filesystem;

constexpr std::size_t idBytes = 16;

bool isDeviceId(std::string_view text) {
  return text.size() == 2 * idBytes &&
         std::ranges::all_of(text, [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}

std::string randomId() {
  if (sodium_init() < 0) throw std::runtime_error("can't start the cryptography library");
  unsigned char bytes[idBytes];
  randombytes_buf(bytes, sizeof bytes);
  char digits[2 * idBytes + 1];
  return sodium_bin2hex(digits, sizeof digits, bytes, sizeof bytes);
}

std::string pathIn(const std::string& folder) { return folder + "/device-id"; }

/// The identifier kept in the folder, if any. Anything else under its name is set aside, since it is not
/// ours to delete.
std::optional<std::string> readDeviceId(const std::string& folder) {
  const std::string path = pathIn(folder);
  std::error_code error;
  if (!fs::exists(fs::symlink_status(path, error))) return std::nullopt;
  if (auto kept = fs::is_regular_file(path, error) ? readFile(path) : std::nullopt) {
    while (kept->ends_with('\n')) kept->pop_back();
    if (isDeviceId(*kept)) return kept;
  }
  std::string aside = path + ".unreadable";
  for (int number = 2; fs::exists(fs::symlink_status(aside)); ++number) {
    aside = path + ".unreadable-" + std::to_string(number);
  }
  fs::rename(path, aside);
  return std::nullopt;
}

}  // namespace

std::string deviceIdIn(const std::string& folder, std::string_view seed) {
  try {
    // A second try reads what another first start has kept meanwhile.
    for (int attempt = 0; attempt < 3; ++attempt) {
      if (auto kept = readDeviceId(folder)) return *kept;
      fs::create_directories(folder);
      const std::string id = isDeviceId(seed) ? std::string(seed) : randomId();
      if (createPrivateFile(pathIn(folder), id + "\n")) return id;
    }
    throw std::runtime_error("the device identifier in " + folder + " keeps changing");
  } catch (const std::system_error& error) {
    throw std::runtime_error(std::string(error.what()) + "; name a device identifier with --device-id");
  }
}

KeptDeviceId keptDeviceId(const std::string& configFolder, const std::string& dataFolder,
                          std::string_view seed) {
  KeptDeviceId kept;
  // One that an earlier run kept in the data folder, while the configuration folder could not be used,
  // comes before a new one.
  for (const std::string* folder : {&configFolder, &dataFolder}) {
    try {
      if (auto found = readDeviceId(*folder)) {
        kept.id = std::move(*found);
        if (*folder != configFolder) {
          kept.notices.push_back(
              fmt::format("the device identifier is kept in {}, in place of {}", dataFolder, configFolder));
        }
        return kept;
      }
    } catch (const std::exception&) {
      // Told below, when it can't be kept there either.
    }
  }
  const std::string id = isDeviceId(seed) ? std::string(seed) : randomId();
  for (const std::string* folder : {&configFolder, &dataFolder}) {
    try {
      kept.id = deviceIdIn(*folder, id);
      if (folder == &dataFolder) {
        kept.notices.push_back(fmt::format("the device identifier is kept in {} instead", dataFolder));
      }
      return kept;
    } catch (const std::exception& error) {
      std::string reason = error.what();
      reason.resize(std::min(reason.size(), reason.find(';')));
      kept.notices.push_back(fmt::format("the device identifier can't be kept in {}: {}", *folder, reason));
    }
  }
  kept.id = id;
  kept.notices.emplace_back("the device identifier serves this run alone");
  return kept;
}

}  // namespace kolvash
