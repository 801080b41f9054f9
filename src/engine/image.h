// Draws a sprite, or a plain rectangle: as it is, stretched, nine-sliced or partly filled.
#pragma once

#include <optional>

#include "engine/object.h"

namespace kolvash {

struct Sprite;

class Image : public Component {
public:
  enum class Fill { FromLeft, FromRight, FromBottom };

  /// Without a sprite it draws nothing, unless it is `plain`.
  const Sprite* sprite = nullptr;
  /// A rectangle of `size` in `color`, for dimming and the like.
  bool plain = false;
  Color color;
  /// Centred on the object. Without it the sprite has its own size, with its pivot on the object.
  /// A sprite with a border keeps its corners whatever the size.
  std::optional<Vec2> size;
  /// The share of the picture that shows, 0..1.
  float fillAmount = 1;
  Fill fill = Fill::FromLeft;

  /// An unknown name is a fault.
  Image& setSprite(std::string_view name);
  /// Scales the object so that the sprite's drawn part fits into `box`.
  Image& fitInto(Vec2 box);
  /// The picture's rectangle in the object's space.
  Rect frame() const;

protected:
  void draw(Painter& painter) override;

private:
  Rect filledPart() const;
};

/// A new child of `parent` that shows the named sprite; an empty name leaves the sprite for later.
Image& addImage(Object& parent, std::string name, std::string_view sprite, Vec2 at = {},
                std::optional<Vec2> size = {});
Image& addRectangle(Object& parent, std::string name, Color color, Vec2 at, Vec2 size);

}  // namespace kolvash
