// A shop as it is seen from the front: its room, sign, counters and floor.
#pragma once

#include "scenes/stations/stations.h"
#include "shell/catalog.h"

namespace kolvash {

/// The picture alone, as a child "front" of `parent`: "backdrop" (order 0), "sign" (3) and two counters (4).
Object& addFrontPicture(Object& parent, const ShopInfo& shop);

/// Adds the picture, the stations' tap targets, the footprints and the parent of the street customers.
FrontPlaces buildShopFront(CoreControllerFruit& hub, Object& root, const ShopInfo& shop);

/// Where the feet of the customer at a standing place are.
Vec2 standingPlace(int indexPos);

}  // namespace kolvash
