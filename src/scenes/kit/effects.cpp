/*
 * Turns short keyframe clips into looping or one-shot decoration. The motion helpers read the
 * object's resting value, build keys around it and hand the clip to `decorate`, which makes it run
 * on unscaled time. The `add` functions build groups of sprites and animate them the same way,
 * with `scatter` in place of random numbers, so a group looks the same each time it is built.
 */
#include "scenes/kit/effects.h"

#include "engine/image.h"

namespace kolvash::kit {
namespace {

// Ends on the value it starts from, so a loop has no jump at its seam.
Keys thereAndBack(float from, float to, float period) {
  return {{0, from}, {period / 2, to}, {period, from}};
}

}  // namespace

float scatter(int n, int series) {
  // The fraction of 0.5 plus a multiple of the step: in series 0, n = 0 gives 0.319 and n = 1
  // gives 0.138. `series` indexes the table unchecked, so it must be 0, 1 or 2.
  constexpr double steps[] = {0.8191725134, 0.6710436067, 0.5497004779};
  return static_cast<float>(std::fmod(0.5 + steps[series] * (n + 1), 1.0));
}

Object& decorate(Object& object, Clip clip) {
  animate(object, std::move(clip)).unscaled = true;
  return object;
}

Object& popOnShow(Object& object, float fromScale) {
  // The keys hold numbers worked out now, so set the object's scale before this call. A
  // `fromScale` above 1 makes the object shrink into place instead of growing.
  const float rest = object.scale.x;
  return decorate(object, Clip().scale("", {{0, rest * fromScale}, {0.3f, rest, Ease::Overshoot}}));
}

Object& pulse(Object& object, float amount, float period) {
  const float rest = object.scale.x;
  return decorate(object, Clip().loop().scale("", thereAndBack(rest, rest * (1 + amount), period)));
}

Object& bob(Object& object, float height, float period) {
  const float rest = object.position.y;
  return decorate(object, Clip().loop().y("", thereAndBack(rest, rest + height, period)));
}

Object& sway(Object& object, float degrees, float period) {
  const float rest = object.rotation;
  return decorate(object, Clip().loop().rotate("", thereAndBack(rest - degrees, rest + degrees, period)));
}

Object& spin(Object& object, float period) {
  // The keys start at 0 and not at the object's own angle, so an earlier rotation is not kept. A
  // full turn joins up with its start, and linear easing keeps the speed even across the seam.
  return decorate(object, Clip().loop().rotate("", {{0, 0}, {period, -360, Ease::Linear}}));
}

Object& addGlow(Object& parent, std::string name, Vec2 at, float diameter, Color color) {
  Object& glow = parent.addChild(std::move(name), at);
  const Vec2 size{diameter, diameter};
  addImage(glow, "light", "ui/glow", {}, size * 0.8f).color = color;
  Image& rays = addImage(glow, "rays", "ui/rays", {}, size);
  rays.color = color;
  spin(rays.object(), 16);
  return glow;
}

Object& addSparkles(Object& parent, std::string name, Vec2 at, Vec2 area, int count, Color color) {
  Object& sparkles = parent.addChild(std::move(name), at);
  for (int i = 0; i < count; ++i) {
    Image& star = addImage(sparkles, "sparkle", "ui/sparkle",
                           {(scatter(i) - 0.5f) * area.x, (scatter(i, 1) - 0.5f) * area.y});
    star.color = color;
    // `wait` stays below 1.45, so the last twinkle key, at `wait` + 0.8, comes before the loop's
    // end at 2.3. A longer wait or twinkle must lengthen the loop too, or the keys fall out of
    // order.
    const float wait = 0.05f + 1.4f * scatter(i, 2);
    const Keys twinkle{
        {0, 0}, {wait, 0}, {wait + 0.35f, 0.6f + 0.5f * scatter(i)}, {wait + 0.8f, 0}, {2.3f, 0}};
    decorate(star.object(), Clip().loop().scale("", twinkle));
  }
  return sparkles;
}

Object& addBurst(Object& parent, std::string name, Vec2 at, float radius, std::string_view sprite,
                 Color color) {
  constexpr int count = 10;
  Object& burst = parent.addChild(std::move(name), at);
  for (int i = 0; i < count; ++i) {
    const float angle = i * 2 * std::numbers::pi_v<float> / count;
    // The pieces lie 36 degrees apart, and even ones fly only 0.7 of the way: 63 against 90 at the
    // default radius.
    const Vec2 end = Vec2{std::cos(angle), std::sin(angle)} * (i % 2 ? radius : radius * 0.7f);
    Image& piece = addImage(burst, "piece", sprite, {}, Vec2{34, 34});
    piece.color = color;
    decorate(piece.object(),
             Clip().move("", {{0, {}}, {0.6f, end, Ease::Out}}).alpha("", {{0, 1}, {0.35f, 1}, {0.65f, 0}}));
  }
  return burst;
}

Object& addConfetti(Object& parent, std::string name) {
  constexpr Color colors[] = {pomegranate, saffron, turquoise, leaf, plum, cream};
  Object& confetti = parent.addChild(std::move(name));
  for (int i = 0; i < 48; ++i) {
    Image& paper = addImage(confetti, "paper", "ui/confetti");
    paper.color = colors[i % std::size(colors)];
    // Each paper has its own fall time, from 2.6 to 4.6 seconds, and its own starting height, from
    // 380 to 800, so they do not fall in step. The loop's jumps in x and angle come at the same
    // moment as the jump from -390 back to the top.
    const float x = (scatter(i) - 0.5f) * stageSize.x, fall = 2.6f + 2 * scatter(i, 1);
    const float top = 380 + 420 * scatter(i, 2), drift = i % 2 ? 50 : -50;
    decorate(paper.object(), Clip()
                                 .loop()
                                 .y("", {{0, top}, {fall, -390, Ease::Linear}})
                                 .x("", {{0, x}, {fall / 2, x + drift}, {fall, x - drift}})
                                 .rotate("", {{0, 0}, {fall, drift * 16, Ease::Linear}}));
  }
  return confetti;
}

}  // namespace kolvash::kit
