/*
 * Keeps a text as a texture and paints it, setting it again when the text, the style or the pixel
 * density has changed. `setText` merely marks the text stale, and the work waits for a `draw`
 * whose extent is in view.
 */
#include "engine/label.h"

#include <fmt/core.h>

#include "engine/game.h"
#include "engine/guard.h"
#include "engine/stage.h"
#include "engine/typesetter.h"

namespace kolvash {

Label::~Label() { releaseTexture(); }

void Label::releaseTexture() {
  if (texture_ != noTexture) game().platform().display->destroyTexture(std::exchange(texture_, noTexture));
}

Label& Label::setText(std::string text) {
  if (text == text_) return *this;
  // Checked before the text is stored, so a fault leaves the old one in place. `foreign` must be
  // set beforehand to skip the check.
  if (const char32_t missing = foreign ? 0 : game().service<Typesetter>().firstMissingGlyph(text)) {
    throw PlacedFault(object(), fmt::format("no glyph for U+{:04X}", static_cast<unsigned>(missing)));
  }
  text_ = std::move(text);
  stale_ = true;
  return *this;
}

Vec2 Label::textSize() const { return game().service<Typesetter>().measure(text_, style); }

void Label::draw(Painter& painter) {
  const Placement& placement = painter.placement();
  const Vec2 reach{std::max(style.box.x, 2 * stageSize.x), std::max(style.box.y, 2 * stageSize.y)};
  const bool boxed = style.box.x > 0 && style.box.y > 0;
  // A generous estimate, made before the text is set: a boxed text gets 100 to spare on each side,
  // others at least twice the stage.
  const Rect extent = Rect::around({}, boxed ? style.box + Vec2{200, 200} : reach);
  // The rows of a long list are not set before they come into view.
  if (placement.transform.bounds(extent).intersection(placement.clip).empty()) return;

  Display& display = *game().platform().display;
  // One step instead of following the scale: at 1.5 pixels per unit, scale 1.2 is set at 1.5 and
  // scale 1.3 at 3, so a label that grows steadily is set again once.
  const bool enlarged = placement.transform.xAxis.length() > 1.25f;
  const float density = display.pixelsPerUnit() * (enlarged ? 2 : 1);
  if (stale_ || style != drawnStyle_ || density != drawnDensity_) {
    releaseTexture();
    SetText set = game().service<Typesetter>().render(text_, style, density);
    if (!set.bitmap.pixels.empty()) texture_ = display.createTexture(std::move(set.bitmap));
    stale_ = false;
    drawnStyle_ = style;
    drawnDensity_ = density;
    drawnArea_ = set.area;
    drawnCaret_ = set.caret;
  }
  constexpr Rect whole{{0, 0}, {1, 1}};
  if (texture_ != noTexture) painter.paint(texture_, drawnArea_, whole, {});
  if (caret) painter.paint(noTexture, drawnCaret_, whole, style.color);
}

Label& addLabel(Object& parent, std::string name, std::string text, Vec2 at, const TextStyle& style) {
  auto& label = parent.addChild(std::move(name), at).add<Label>();
  label.style = style;
  return label.setText(std::move(text));
}

}  // namespace kolvash
