// Which keys the cloud save holds: all progress, and nothing that belongs to one device or one launch.
#pragma once

#include "online/snapshot.h"

namespace kolvash {

class Game;

/// A record holds no key names, so records saved earlier can be read only while these lists stay as
/// they are. Some defaults follow from the store as it is now, such as an income from its upgrade level.
SnapshotKeys progressKeys(Game& game);

}  // namespace kolvash
