// Cuts quads to their clip rectangles, so that a change of clip never breaks a batch.
#pragma once

#include <array>

#include "platform/display.h"

namespace kolvash {

/// A convex outline on the stage.
struct Outline {
  struct Point {
    Vec2 position;
    Vec2 uv;
  };

  /// Each of the rectangle's four sides can add a corner.
  std::array<Point, 8> points;
  int count = 0;
};

Rect boundsOf(const Quad& quad);
/// Its sides run along the stage's, though it may be mirrored.
bool isUpright(const Quad& quad);

/// What is left of the quad inside its clip; fewer than three points when nothing is.
Outline clipped(const Quad& quad);

}  // namespace kolvash
