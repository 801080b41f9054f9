// Builds a shop's upgrade screen: three tabs of cards on the right and the info panel on the left.
#pragma once

#include "progression/product_manager.h"
#include "shell/catalog.h"

namespace kolvash {

/// The manager's object is the screen.
ProductManager& buildUpgradeScreen(Object& root, UIController& ui, const ShopInfo& shop);

}  // namespace kolvash
