// How the customers, the assistants and the guide move.
#pragma once

#include "scenes/figures/rig.h"

namespace kolvash::rig {

ClipSet customerClips(const Look& look);
ClipSet assistantClips(const Look& look);
ClipSet guideClips(const Look& look);

}  // namespace kolvash::rig
