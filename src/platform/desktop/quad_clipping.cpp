/*
 * Works out how much of a quad its clip leaves, with texture coordinates to match. The outline
 * starts as the quad's four corners and passes through one cut for each side of the clip, the
 * result of one being the input of the next. Nothing is kept between calls.
 */
#include "platform/desktop/quad_clipping.h"

#include <tuple>

namespace kolvash {
namespace {

/// Keeps the side of the line `axis` = `limit` that `direction` (1 or -1) points to.
Outline cut(const Outline& outline, float Vec2::*axis, float limit, float direction) {
  Outline kept;
  const auto add = [&](const Outline::Point& point) {
    if (kept.count < std::ssize(kept.points)) kept.points[kept.count++] = point;
  };
  for (int i = 0; i < outline.count; ++i) {
    const Outline::Point& from = outline.points[i];
    const Outline::Point& to = outline.points[(i + 1) % outline.count];
    const float fromDepth = (from.position.*axis - limit) * direction;
    const float toDepth = (to.position.*axis - limit) * direction;
    // A point on the line is kept here and makes no crossing below, where the product is zero, so
    // it isn't added twice.
    if (fromDepth >= 0) add(from);
    if (fromDepth * toDepth < 0) {
      // Depths of 3 and -1 give 3 / 4: the line is crossed three quarters of the way along.
      const float share = fromDepth / (fromDepth - toDepth);
      Outline::Point crossing{from.position + (to.position - from.position) * share,
                              from.uv + (to.uv - from.uv) * share};
      // Set exactly, since the interpolation may round to just beside the limit.
      crossing.position.*axis = limit;
      add(crossing);
    }
  }
  return kept;
}

}  // namespace

Rect boundsOf(const Quad& quad) {
  const auto& corners = quad.corners;
  const auto [left, right] = std::minmax({corners[0].x, corners[1].x, corners[2].x, corners[3].x});
  const auto [bottom, top] = std::minmax({corners[0].y, corners[1].y, corners[2].y, corners[3].y});
  return {{left, bottom}, {right, top}};
}

// Compared exactly, so the slightest tilt counts as not upright.
bool isUpright(const Quad& quad) {
  return quad.corners[0].y == quad.corners[1].y && quad.corners[0].x == quad.corners[3].x;
}

Outline clipped(const Quad& quad) {
  const auto& [corners, uv, clip] = std::tie(quad.corners, quad.uv, quad.clip);
  Outline outline{{{{corners[0], uv.min},
                    {corners[1], {uv.max.x, uv.min.y}},
                    {corners[2], uv.max},
                    {corners[3], {uv.min.x, uv.max.y}}}},
                  4};
  if (std::ranges::all_of(corners, [&](Vec2 corner) { return quad.clip.contains(corner); })) return outline;
  for (const auto axis : {&Vec2::x, &Vec2::y}) {
    outline = cut(cut(outline, axis, clip.min.*axis, 1), axis, clip.max.*axis, -1);
  }
  return outline;
}

}  // namespace kolvash
