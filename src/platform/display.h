// The screen and the player's hands: textures, a frame's draw list, and input events.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/geometry.h"

namespace kolvash {

/// Pixels as 0xAARRGGBB with premultiplied alpha, top row first.
struct Bitmap {
  int width = 0;
  int height = 0;
  std::vector<std::uint32_t> pixels;
};

using TextureId = int;
/// Stands for plain white, so that a quad shows only its tint.
inline constexpr TextureId noTexture = 0;

struct Quad {
  TextureId texture = noTexture;
  /// Top left, top right, bottom right and bottom left of the picture, on the stage: a parallelogram.
  std::array<Vec2, 4> corners;
  /// The picture's part of the texture, 0..1; `min` is its top left.
  Rect uv{{0, 0}, {1, 1}};
  /// Not premultiplied.
  Color tint;
  /// Nothing is drawn outside it. It exceeds the stage only for the pattern that fills a wider window.
  Rect clip = stageRect;
  /// Every pixel covers what lies below, so blending can be skipped.
  bool opaque = false;
};

/// Back to front.
using DrawList = std::vector<Quad>;

struct InputEvent {
  /// `Hidden`: the window was minimised or hidden, or lost the focus; `Shown`: it came back.
  enum class Kind {
    PointerDown,
    PointerMove,
    PointerUp,
    Wheel,
    Text,
    Backspace,
    Enter,
    Back,
    Quit,
    Hidden,
    Shown
  };
  Kind kind;
  /// The pointer, in canvas units.
  Vec2 position{};
  /// Notches; positive scrolls up.
  float wheel = 0;
  /// UTF-8.
  std::string text{};
};

class Display {
public:
  virtual ~Display() = default;

  virtual TextureId createTexture(Bitmap bitmap) = 0;
  virtual void destroyTexture(TextureId texture) = 0;
  /// Screen pixels in one canvas unit.
  virtual float pixelsPerUnit() const = 0;
  /// What the window shows, in canvas units: the stage and the margins beside it.
  virtual Rect visibleArea() const = 0;
  virtual void present(const DrawList& quads) = 0;
  /// Writes the stage, drawn from `quads`, as a PNG. False when the file can't be written.
  virtual bool capture(const DrawList& quads, const std::string& path) = 0;

  /// The events since the last call.
  virtual std::vector<InputEvent> pollEvents() = 0;
  /// An input field took or lost the focus.
  virtual void setTextInput(bool on) = 0;
};

}  // namespace kolvash
