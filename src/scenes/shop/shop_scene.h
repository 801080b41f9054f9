// The scene in which a level is played, for any of the three shops.
#pragma once

#include "engine/object.h"

namespace kolvash {

/// `shopIndex` is 0 for the hypermarket, 1 for the fruit shop and 2 for the boutique.
void buildShopScene(Object& root, int shopIndex);

}  // namespace kolvash
