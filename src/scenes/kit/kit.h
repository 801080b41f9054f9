// The whole interface kit, for a scene builder to include.
#pragma once

#include "engine/game.h"
#include "engine/unicode.h"
#include "scenes/kit/buttons.h"
#include "scenes/kit/effects.h"
#include "scenes/kit/panel.h"
#include "scenes/kit/widgets.h"
