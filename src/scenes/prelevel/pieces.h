// What both pre-level screens are made of: amounts with their icons, level pips and the effect of a success.
#pragma once

#include <vector>

#include "scenes/kit/kit.h"

namespace kolvash::prelevel {

struct Amount {
  Image& icon;
  /// A child of the icon's object, so that the two show and hide together.
  Label& label;
};
/// The icon lies at `at`, and the number starts to its right.
Amount addAmount(Object& parent, std::string name, std::string_view icon, Vec2 at, float size = 30,
                 Color color = kit::ink);

struct Pips {
  Object& object;
  /// From the right; hidden at first.
  std::vector<Object*> lit;
};
Pips addPips(Object& parent, std::string name, Vec2 at, int count, float side = 30);

/// Hidden at first.
Object& addCelebration(Object& parent, std::string name, Vec2 at, float radius);

/// The sprites named `prefix` + 1 up to `prefix` + `count`.
std::vector<const Sprite*> levelSprites(Game& game, const std::string& prefix, int count);

}  // namespace kolvash::prelevel
