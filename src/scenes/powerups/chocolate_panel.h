// The panel that a level's chocolate buttons open when none is left. Time stands while it is open.
#pragma once

#include "level/core_controller_fruit.h"

namespace kolvash {

/// Needs the stations.
void buildChocolatePanel(CoreControllerFruit& hub, Object& root);

}  // namespace kolvash
