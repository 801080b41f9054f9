// Builds the two stations of a shop scene: their rules, views and buttons, and the assistant.
#pragma once

#include "level/core_controller_fruit.h"

namespace kolvash {

/// What the shop front lends to the stations.
struct FrontPlaces {
  /// Each is the centre of a 400 × 220 area, in which a station's shelves are shown again.
  PerStation<Ref<Object>> shelves;
  /// The parent of the assistant, whose places below are those of the feet.
  Ref<Object> floor;
  Vec2 assistantRest{-560, -250};
  /// The line along which the footprints lie, from the first slot to the last.
  std::array<Vec2, 2> mopWay;
};

/// Needs the hub's `shopIndex`, `coreMiveHelp` and `mainRef->panels`, and fills its `fruitPreparation`,
/// `corePowerup`, `assistantFruit` and `btnTrashes`. Call it after the hub is added, so that it wakes first.
void buildStations(CoreControllerFruit& hub, Object& root, const FrontPlaces& front);

}  // namespace kolvash
