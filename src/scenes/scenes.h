// Every scene of the game.
#pragma once

#include <vector>

#include "engine/game.h"

namespace kolvash {

std::vector<SceneDefinition> allScenes();

}  // namespace kolvash
