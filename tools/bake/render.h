// Turns a drawing into pixels.
#pragma once

#include "platform/display.h"
#include "sheet.h"

namespace kolvash::bake {

/// The drawing's view box, stretched over `width` × `height` pixels.
Bitmap render(const Drawing& drawing, int width, int height);

}  // namespace kolvash::bake
