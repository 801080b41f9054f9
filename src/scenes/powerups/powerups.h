// The power-ups' buttons and the panel that sells a pack, for every scene that has them.
#pragma once

#include "progression/powerup_engine.h"
#include "shell/layers.h"

namespace kolvash {

/// An engine on `object`, with its buy panel under `root`.
PowerupEngine& addPowerupEngine(Object& object, Object& root, std::string panelName,
                                int layer = layers::Panel);
/// About 100 units square. It is named after its power-up, such as "Anam2x", and holds "button" and "btnAdd".
Object& addPowerupButton(PowerupEngine& engine, Object& parent, int index, Vec2 at);
/// Tells when a locked power-up opens, and sells an open one.
Button::Action offerPowerup(PowerupEngine& engine, int index);

/// The stock of chocolate on a pre-level screen, which sells more when it is tapped.
void buildChocolateStock(Object& root, UIController& ui, Object& parent, Vec2 at);

}  // namespace kolvash
