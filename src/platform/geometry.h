// Points, rectangles and colours, in canvas units: origin at the centre of the stage, y up.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace kolvash {

struct Vec2 {
  float x = 0;
  float y = 0;

  float length() const { return std::sqrt(x * x + y * y); }
  friend constexpr bool operator==(Vec2, Vec2) = default;
  friend constexpr Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
  friend constexpr Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
  friend constexpr Vec2 operator*(Vec2 a, float factor) { return {a.x * factor, a.y * factor}; }
  // A zero divisor gives infinities or NaN at run time, so callers rule it out first.
  friend constexpr Vec2 operator/(Vec2 a, float divisor) { return {a.x / divisor, a.y / divisor}; }
};

inline constexpr Vec2 stageSize{1280, 720};
/// Canvas units in one world unit.
inline constexpr float worldUnit = 72;

inline float distance(Vec2 a, Vec2 b) { return (a - b).length(); }

/// One step of at most `step` from `from` towards `to`, never past it.
inline Vec2 moveTowards(Vec2 from, Vec2 to, float step) {
  const float left = distance(from, to);
  // Testing `left <= step` first also keeps the division from zero when both points coincide and
  // `step` is not negative. From (0,0) to (3,4) with step 2, `left` is 5 and the factor 0.4, which
  // gives (1.2, 1.6).
  return left <= step ? to : from + (to - from) * (step / left);
}

struct Rect {
  Vec2 min;
  Vec2 max;

  static constexpr Rect around(Vec2 centre, Vec2 size) { return {centre - size / 2, centre + size / 2}; }
  constexpr Vec2 size() const { return max - min; }
  constexpr Vec2 centre() const { return (min + max) / 2; }
  // A rectangle without width or height counts as empty, and so does one whose `max` lies below
  // its `min`.
  constexpr bool empty() const { return max.x <= min.x || max.y <= min.y; }
  // All four edges belong to the rectangle, so a point on an edge shared by two rectangles is in
  // both.
  constexpr bool contains(Vec2 p) const {
    return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y;
  }
  // Rectangles that don't meet give a `min` beyond `max` rather than a zero rectangle: x ranges
  // 0..1 and 2..3 yield 2..1. Check `empty()` before using the size, which would be negative.
  constexpr Rect intersection(const Rect& other) const {
    return {{std::max(min.x, other.min.x), std::max(min.y, other.min.y)},
            {std::min(max.x, other.max.x), std::min(max.y, other.max.y)}};
  }
  friend constexpr bool operator==(const Rect&, const Rect&) = default;
};

// Runs from (-640, -360) to (640, 360).
inline constexpr Rect stageRect = Rect::around({}, stageSize);

struct Color {
  float r = 1;
  float g = 1;
  float b = 1;
  float a = 1;

  // Takes 0xRRGGBB; bits above the lowest 24 are ignored, so alpha comes only from `alpha`.
  // 0xFF8000 gives r 1, g about 0.502 and b 0.
  static constexpr Color hex(std::uint32_t rgb, float alpha = 1) {
    return {((rgb >> 16) & 255) / 255.f, ((rgb >> 8) & 255) / 255.f, (rgb & 255) / 255.f, alpha};
  }
  constexpr Color withAlpha(float alpha) const { return {r, g, b, alpha}; }
  friend constexpr bool operator==(const Color&, const Color&) = default;
  // Multiplies channel by channel, alpha included; the default colour, opaque white, leaves the
  // other unchanged.
  friend constexpr Color operator*(Color p, Color q) { return {p.r * q.r, p.g * q.g, p.b * q.b, p.a * q.a}; }
};

/// `t` is clamped to 0..1.
inline Color lerp(Color from, Color to, float t) {
  t = std::clamp(t, 0.f, 1.f);
  return {std::lerp(from.r, to.r, t), std::lerp(from.g, to.g, t), std::lerp(from.b, to.b, t),
          std::lerp(from.a, to.a, t)};
}

}  // namespace kolvash
