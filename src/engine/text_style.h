// How a label sets its text.
#pragma once

#include "platform/geometry.h"

namespace kolvash {

enum class Align { Right, Centre, Left };

struct TextStyle {
  /// The em, in canvas units.
  float size = 28;
  Color color = Color::hex(0x4a2c2a);
  /// The outline's width; 0 for none.
  float outline = 0;
  Color outlineColor = Color::hex(0x4a2c2a);
  /// Centred on the label's object. Lines wrap at its width; without a width they never wrap, and
  /// `align` tells which edge of the text lies on the object. A text that exceeds the box is set
  /// smaller, down to `minSize`.
  Vec2 box{};
  float minSize = 20;
  Align align = Align::Centre;
  /// The text hangs from the top of the box instead of lying in its middle.
  bool top = false;
  /// A word that is wider than the box even at `minSize` goes on in the next line.
  bool breaksWords = false;
  /// Reads <color=#rrggbb>…</color>, or white, red, yellow or green by name; "&lt;" then stands for "<".
  bool colorSpans = false;
  /// Draws Latin digits as Persian ones: for a number that a rule keeps in plain digits but that is
  /// read inside a Persian sentence, or beside keys that show Persian digits.
  bool persianDigits = false;

  friend bool operator==(const TextStyle&, const TextStyle&) = default;
};

}  // namespace kolvash
