// What stays on the screen throughout a level: the clock, the income bar, the counts and the back buttons.
#pragma once

#include "level/core_controller_fruit.h"

namespace kolvash {

Object& buildLevelHud(CoreControllerFruit& hub, Object& root);

}  // namespace kolvash
