#include "platform/desktop/device_id.h"

#include <sodium.h>

#include <algorithm>
#include <filesystem>
#include <stdexcept>

#include "platform/desktop/files.h"

namespace kolvash {
namespace {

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

}  // namespace

std::string deviceIdIn(const std::string& folder) {
  namespace fs = std::filesystem;
  const std::string path = folder + "/device-id";
  try {
    if (auto kept = readFile(path)) {
      while (kept->ends_with('\n')) kept->pop_back();
      if (isDeviceId(*kept)) return *kept;
      // Not ours to delete: it is set aside, and a new identifier takes its place.
      std::string aside = path + ".unreadable";
      for (int number = 2; fs::exists(aside); ++number)
        aside = path + ".unreadable-" + std::to_string(number);
      fs::rename(path, aside);
    }
    fs::create_directories(folder);
    const std::string id = randomId();
    writePrivateFile(path, id + "\n");
    return id;
  } catch (const std::system_error& error) {
    throw std::runtime_error(std::string(error.what()) + "; name a device identifier with --device-id");
  }
}

}  // namespace kolvash
