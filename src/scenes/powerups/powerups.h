// The power-ups' screens: the choice before a level, the shop, and the panels that sell a pack.
#pragma once

#include "progression/powerup_engine.h"

namespace kolvash {

/// The three buttons of the choice, 400 by 140 around `at`. Showing `parent` clears the choice.
PowerupEngine& buildPowerupChoice(Object& root, UIController& ui, Object& parent, Vec2 at);

/// The shop of all four power-ups with the slot picker, and its button at `buttonAt` under `buttonParent`.
void buildPowerupShop(Object& root, UIController& ui, Object& buttonParent, Vec2 buttonAt);

/// The stock of chocolate on a pre-level screen, which sells more when it is tapped.
void buildChocolateStock(Object& root, UIController& ui, Object& parent, Vec2 at);

/// The buy panel of a shop scene.
PowerupEngine& buildPowerupSeller(Object& root);

}  // namespace kolvash
