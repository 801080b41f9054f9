// Builds a shop's pre-level scene: its upgrade and interior screens under one bar of counters.
#pragma once

#include "engine/object.h"

namespace kolvash {

void buildPreLevelScene(Object& root, int shopIndex);

}  // namespace kolvash
