// Builds a shop's interior screen: the shop with its items, a card for each and their shared info panel.
#pragma once

#include "progression/interior_manager.h"
#include "shell/catalog.h"

namespace kolvash {

/// The manager's object is the screen, hidden at first.
InteriorManager& buildInteriorScreen(Object& root, UIController& ui, const ShopInfo& shop);

}  // namespace kolvash
