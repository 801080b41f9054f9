// The pause panel and the finish panel of a level.
#pragma once

#include "engine/button.h"
#include "level/core_controller_fruit.h"

namespace kolvash {

/// Its button goes on `hud`.
void buildPausePanel(CoreControllerFruit& hub, Object& root, Object& hud);
/// The fifth-level gift hangs at its left; the same place at its right is for the gift button.
void buildFinishPanel(CoreControllerFruit& hub, Object& root, Button::Action retry);

}  // namespace kolvash
