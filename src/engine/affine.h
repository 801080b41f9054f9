// A 2D transform: where an object's own space lies on the stage.
#pragma once

#include <numbers>

#include "platform/geometry.h"

namespace kolvash {

struct Affine {
  Vec2 xAxis{1, 0};
  Vec2 yAxis{0, 1};
  Vec2 origin;

  static Affine of(Vec2 position, float degrees, Vec2 scale) {
    if (degrees == 0) return {{scale.x, 0}, {0, scale.y}, position};
    const float radians = degrees * std::numbers::pi_v<float> / 180;
    const float c = std::cos(radians), s = std::sin(radians);
    return {Vec2{c, s} * scale.x, Vec2{-s, c} * scale.y, position};
  }

  Vec2 turn(Vec2 v) const { return {xAxis.x * v.x + yAxis.x * v.y, xAxis.y * v.x + yAxis.y * v.y}; }
  Vec2 operator()(Vec2 point) const { return turn(point) + origin; }
  Affine operator*(const Affine& inner) const {
    return {turn(inner.xAxis), turn(inner.yAxis), (*this)(inner.origin)};
  }

  float determinant() const { return xAxis.x * yAxis.y - xAxis.y * yAxis.x; }
  /// The point that lands on `point`. A space that is scaled to nothing has only its origin.
  Vec2 undo(Vec2 point) const {
    const float d = determinant();
    if (d == 0) return {};
    const Vec2 p = point - origin;
    return Vec2{p.x * yAxis.y - p.y * yAxis.x, p.y * xAxis.x - p.x * xAxis.y} / d;
  }

  /// The upright rectangle around `rect` on the stage.
  Rect bounds(const Rect& rect) const {
    const Vec2 size = rect.size();
    return Rect::around((*this)(rect.centre()), {std::abs(xAxis.x) * size.x + std::abs(yAxis.x) * size.y,
                                                 std::abs(xAxis.y) * size.x + std::abs(yAxis.y) * size.y});
  }
};

}  // namespace kolvash
