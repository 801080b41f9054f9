#include "platform/desktop/device_id.h"

#include <sodium.h>
#include <unistd.h>

#include <fstream>
#include <stdexcept>

namespace kolvash {
namespace {

std::string machineId() {
  for (const char* path : {"/etc/machine-id", "/var/lib/dbus/machine-id", "/proc/sys/kernel/hostname"}) {
    if (std::string id; std::ifstream(path) >> id) return id;
  }
  return {};
}

}  // namespace

std::string desktopDeviceId() { return deviceIdFor(machineId(), getuid()); }

std::string deviceIdFor(const std::string& machineId, unsigned user) {
  if (sodium_init() < 0) throw std::runtime_error("can't start the cryptography library");
  const std::string source = "kolvash device\n" + std::to_string(user) + "\n" + machineId;
  unsigned char hash[16];
  crypto_generichash(hash, sizeof hash, reinterpret_cast<const unsigned char*>(source.data()), source.size(),
                     nullptr, 0);
  char digits[2 * sizeof hash + 1];
  return sodium_bin2hex(digits, sizeof digits, hash, sizeof hash);
}

}  // namespace kolvash
