// The identifier by which the game server knows a user's device.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace kolvash {

/// 32 random hexadecimal digits, made at the first call and kept in `folder` for its owner alone. So it
/// outlives the data folder, and no other user of the machine can work it out. A missing one is `seed` when
/// that is such an identifier. Of two first calls at once, both get the identifier that was kept first.
/// Throws when the folder can't hold it.
std::string deviceIdIn(const std::string& folder, std::string_view seed = {});

struct KeptDeviceId {
  std::string id;
  /// Why it could not be kept where it belongs, and where it is kept instead.
  std::vector<std::string> notices;
};

/// The identifier kept in `configFolder`. When that folder can't hold one, it is kept in `dataFolder`, and
/// when neither can, it serves this run alone.
KeptDeviceId keptDeviceId(const std::string& configFolder, const std::string& dataFolder,
                          std::string_view seed = {});

}  // namespace kolvash
