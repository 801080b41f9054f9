// Decorative motion and light. All of it runs in a pause, and starts over whenever its object is shown.
#pragma once

#include "engine/animator.h"
#include "scenes/kit/style.h"

namespace kolvash::kit {

/// Plays `clip` on the object whenever it is shown.
Object& decorate(Object& object, Clip clip);

// These move an object around the scale, position or angle that it has when they are called.
Object& popOnShow(Object& object, float fromScale = 0.3f);
Object& pulse(Object& object, float amount = 0.06f, float period = 1.1f);
Object& bob(Object& object, float height = 6, float period = 2);
Object& sway(Object& object, float degrees = 4, float period = 2.4f);
/// Clockwise.
Object& spin(Object& object, float period);

/// A soft light with slowly turning rays, to go behind a prize.
Object& addGlow(Object& parent, std::string name, Vec2 at, float diameter,
                Color color = Color::hex(0xffd45e));
/// Stars that twinkle here and there in an area.
Object& addSparkles(Object& parent, std::string name, Vec2 at, Vec2 area, int count = 7, Color color = white);
/// One ring of sprites that fly outwards and fade.
Object& addBurst(Object& parent, std::string name, Vec2 at, float radius = 90,
                 std::string_view sprite = "ui/sparkle", Color color = Color::hex(0xffe07a));
/// Coloured paper that keeps falling over the whole stage.
Object& addConfetti(Object& parent, std::string name = "confetti");

/// The n-th of a series of evenly scattered values in 0..1; each `series` (0 to 2) scatters differently.
/// Decoration uses it and leaves the game's generator alone.
float scatter(int n, int series = 0);

}  // namespace kolvash::kit
