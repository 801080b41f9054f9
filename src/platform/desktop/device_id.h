// The identifier by which the game server knows a user on a machine.
#pragma once

#include <string>

namespace kolvash {

/// 32 hexadecimal digits. It is worked out anew at each start, so it outlives the data folder.
std::string desktopDeviceId();
/// A one-way hash that is this game's own: it tells nothing of the machine's id.
std::string deviceIdFor(const std::string& machineId, unsigned user);

}  // namespace kolvash
