/*
 * Turns a sprite and a few settings into painted rectangles. Drawing starts from the frame, cuts
 * it down to the filled part, then clips each piece against that part and finds the matching
 * texture coordinates. Sizes and borders go by the sprite's frame, while the texture coordinates
 * cover its ink.
 */
#include "engine/image.h"

#include "engine/art.h"
#include "engine/game.h"
#include "engine/guard.h"
#include "engine/stage.h"

namespace kolvash {
namespace {

/// Where `part` of `from` lies once `from` is stretched over `to`.
Rect carry(const Rect& part, const Rect& from, const Rect& to) {
  // Works on flipped rectangles too, since lerp accepts a `to` whose min exceeds its max. A part
  // 2..4 of 0..10 carried to 0..100 gives 20..40.
  const auto place = [&](Vec2 p) {
    return Vec2{std::lerp(to.min.x, to.max.x, (p.x - from.min.x) / from.size().x),
                std::lerp(to.min.y, to.max.y, (p.y - from.min.y) / from.size().y)};
  };
  return {place(part.min), place(part.max)};
}

/// Textures count downwards and the stage upwards.
Rect flipped(const Rect& rect) { return {{rect.min.x, rect.max.y}, {rect.max.x, rect.min.y}}; }

/// One of the nine cells of a rectangle with a border.
Rect cell(const Rect& rect, float border, int column, int row) {
  const float xs[] = {rect.min.x, rect.min.x + border, rect.max.x - border, rect.max.x};
  const float ys[] = {rect.min.y, rect.min.y + border, rect.max.y - border, rect.max.y};
  return {{xs[column], ys[row]}, {xs[column + 1], ys[row + 1]}};
}

}  // namespace

Image& Image::setSprite(std::string_view name) {
  sprite = guarded(*this, [&] { return game().sprite(name); });
  return *this;
}

Image& Image::fitInto(Vec2 box) {
  // Both axes get the smaller ratio: ink of 200 by 50 in a box of 100 by 100 gets scale 0.5, not
  // 2. The sprite must be set first.
  const Vec2 own = Ref(sprite)->ink.size();
  object().setScale(std::min(box.x / own.x, box.y / own.y));
  return *this;
}

Rect Image::frame() const { return size ? Rect::around({}, *size) : sprite ? sprite->frame : Rect{}; }

Rect Image::filledPart() const {
  Rect part = frame();
  // At `fillAmount` 0.25 a frame 200 wide misses 150, so FromLeft keeps its leftmost 50.
  const Vec2 missing = part.size() * (1 - std::clamp(fillAmount, 0.f, 1.f));
  switch (fill) {
    case Fill::FromLeft: part.max.x -= missing.x; break;
    case Fill::FromRight: part.min.x += missing.x; break;
    case Fill::FromBottom: part.max.y -= missing.y; break;
  }
  return part;
}

void Image::draw(Painter& painter) {
  const Rect filled = filledPart();
  if (filled.empty()) return;
  if (!sprite) {
    if (plain) painter.paint(noTexture, filled, {{0, 0}, {1, 1}}, color, true);
    return;
  }

  const TextureId texture = game().art().texture(*sprite);
  const auto paintPart = [&](const Rect& source, const Rect& target) {
    const Rect shown = target.intersection(filled);
    if (shown.empty()) return;
    // The clipped piece is mapped back to the source and then to the texture, so a partly filled
    // picture is cropped, not squeezed.
    const Rect uv = flipped(carry(carry(shown, target, source), sprite->ink, flipped(sprite->uv)));
    painter.paint(texture, shown, uv, color, sprite->opaque);
  };
  if (!size) return paintPart(sprite->ink, sprite->ink);
  if (sprite->border <= 0) return paintPart(sprite->ink, carry(sprite->ink, sprite->frame, frame()));

  // A border wider than half the size would make opposite corners overlap: with border 30 and size
  // 40 by 100 it is drawn at 20, and the middle column, now empty, is skipped.
  const float border = std::min({sprite->border, size->x / 2, size->y / 2});
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 3; ++column) {
      paintPart(cell(sprite->frame, sprite->border, column, row), cell(frame(), border, column, row));
    }
  }
}

Image& addImage(Object& parent, std::string name, std::string_view sprite, Vec2 at,
                std::optional<Vec2> size) {
  auto& image = parent.addChild(std::move(name), at).add<Image>();
  if (!sprite.empty()) image.setSprite(sprite);
  image.size = size;
  return image;
}

Image& addRectangle(Object& parent, std::string name, Color color, Vec2 at, Vec2 size) {
  Image& image = addImage(parent, std::move(name), "", at, size);
  image.plain = true;
  image.color = color;
  return image;
}

}  // namespace kolvash
