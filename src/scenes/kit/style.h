// The palette and the text styles of every screen.
#pragma once

#include <string>

#include "engine/text_style.h"

namespace kolvash::kit {

inline constexpr Color ink = Color::hex(0x4a2c2a), softInk = Color::hex(0x8f6546),
                       cream = Color::hex(0xfff6e0), white{}, wall = Color::hex(0xf5cf9a),
                       wood = Color::hex(0xc88446), turquoise = Color::hex(0x3fb8b0),
                       lapis = Color::hex(0x2b5fa8), pomegranate = Color::hex(0xe8553f),
                       saffron = Color::hex(0xf6b73c), leaf = Color::hex(0x63b35b),
                       plum = Color::hex(0x8a5fb8), night = Color::hex(0x33204f),
                       dimming = Color::hex(0x24121c, 0.62f);

/// Green goes on or buys, red closes or destroys, grey is off; the rest are free.
enum class Tone { Green, Red, Saffron, Turquoise, Lapis, Plum, Grey };

/// The sprite of a family ("ui/button", "ui/round", "ui/fill") in a tone.
std::string toned(std::string_view family, Tone tone);
/// The outline of white text on that tone.
Color outlineOn(Tone tone);

/// Ink on paper. With a box the text wraps, and shrinks to fit.
constexpr TextStyle bodyText(float size = 26, Vec2 box = {}, Align align = Align::Centre) {
  return {.size = size, .box = box, .align = align};
}
/// Paler, for captions and hints.
constexpr TextStyle noteText(float size = 22, Vec2 box = {}, Align align = Align::Centre) {
  return {.size = size, .color = softInk, .box = box, .align = align};
}
constexpr TextStyle headingText(float size = 32, Vec2 box = {}, Align align = Align::Centre) {
  return {.size = size, .color = lapis, .box = box, .align = align};
}
/// White with an ink outline, which reads on any picture.
constexpr TextStyle outlinedText(float size = 28, Vec2 box = {}, Align align = Align::Centre) {
  return {.size = size, .color = white, .outline = 1 + size / 14, .box = box, .align = align};
}

}  // namespace kolvash::kit
