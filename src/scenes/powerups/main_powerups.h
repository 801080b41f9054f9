// The main scene's power-ups: the choice and the slot picker in the level panel, and their shop.
#pragma once

#include "scenes/main/main_scene.h"

namespace kolvash {

void buildMainPowerups(MainScene& scene);

}  // namespace kolvash
