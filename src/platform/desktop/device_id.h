// The identifier by which the game server knows a user's device.
#pragma once

#include <string>

namespace kolvash {

/// 32 random hexadecimal digits, made at the first call and kept in `folder` for its owner alone. So it
/// outlives the data folder, and no other user of the machine can work it out.
std::string deviceIdIn(const std::string& folder);

}  // namespace kolvash
