/*
 * Small builders that the upgrade and interior screens share; they add objects under a parent and
 * return the parts that a manager changes later.
 */
#include "scenes/prelevel/pieces.h"

namespace kolvash::prelevel {

// With size 30 the icon is 43.5 across and the number starts 27 to the right of its centre.
Amount addAmount(Object& parent, std::string name, std::string_view icon, Vec2 at, float size, Color color) {
  Image& picture = addImage(parent, std::move(name), icon, at, Vec2{size, size} * 1.45f);
  const TextStyle style{.size = size, .color = color, .align = Align::Left};
  return {picture, addLabel(picture.object(), "value", "", {size * 0.9f, 0}, style)};
}

Pips addPips(Object& parent, std::string name, Vec2 at, int count, float side) {
  Pips pips{parent.addChild(std::move(name), at), {}};
  for (int i = 0; i < count; ++i) {
    // Centres the row and starts at the right: three pips of side 30 lie at 32, 0 and -32, so
    // lit[0] is the rightmost.
    const Vec2 spot{((count - 1) / 2.f - i) * (side + 2), 0};
    Object& socket =
        kit::addIcon(pips.object, "pip" + std::to_string(i + 1), "icon/star-grey", spot, side).object();
    pips.lit.push_back(&addImage(socket, "lit", "icon/star").object().hide());
  }
  return pips;
}

Object& addCelebration(Object& parent, std::string name, Vec2 at, float radius) {
  Object& effect = parent.addChild(std::move(name), at).hide();
  kit::addBurst(effect, "burst", {}, radius);
  kit::addBurst(effect, "stars", {}, radius * 1.3f, "icon/star", kit::white).rotation = 18;
  kit::addSparkles(effect, "sparkles", {}, Vec2{radius, radius} * 1.8f, 9, Color::hex(0xffe07a));
  return effect;
}

std::vector<const Sprite*> levelSprites(Game& game, const std::string& prefix, int count) {
  std::vector<const Sprite*> sprites;
  // The sprite of level n ends up at n - 1. A count of 0 gives an empty list.
  for (int level = 1; level <= count; ++level) sprites.push_back(game.sprite(prefix + std::to_string(level)));
  return sprites;
}

}  // namespace kolvash::prelevel
