// Sets a label's text: breaks it into lines, fits it into its box and draws it.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/fonts.h"
#include "engine/text_style.h"
#include "platform/display.h"

namespace kolvash {

class Game;

struct SetText {
  Bitmap bitmap;
  /// Where the bitmap and the text cursor lie around the label's object.
  Rect area;
  Rect caret;
};

/// The lines that a text is drawn in, and the em that they are set at once it fits its box.
struct SetLines {
  std::vector<std::string> lines;
  float size = 0;
};

class Typesetter {
public:
  explicit Typesetter(Game& game);

  /// 0 when the fonts have every character.
  char32_t firstMissingGlyph(std::string_view text) const;
  Vec2 measure(std::string_view text, const TextStyle& style);
  SetLines lines(std::string_view text, const TextStyle& style);
  /// `density` is pixels per canvas unit.
  SetText render(std::string_view text, const TextStyle& style, float density);

private:
  struct Text {
    std::u32string characters;
    std::vector<Color> colors;
    /// The spaces at which no line may break.
    std::vector<bool> held;
    bool rightToLeft = false;
  };
  /// What a line may break inside when what lies between two free spaces is too wide for any line.
  enum class Breaking {
    /// Nothing: the line is wider than asked.
    Never,
    /// Words held together, between them.
    BetweenWords,
    /// A word too, between its letters.
    Anywhere
  };
  struct Line {
    std::size_t begin;
    std::size_t end;
  };
  struct Layout {
    std::vector<Line> lines;
    float em = 0;
    Vec2 size;
  };

  Text parse(std::string_view text, const TextStyle& style) const;
  /// As narrow as its number of lines allows, so that no word is left alone in the last.
  Layout balance(const Text& text, Layout layout);
  Layout fit(const Text& text, const TextStyle& style);
  Layout wrap(const Text& text, float em, float width, Breaking breaking = Breaking::BetweenWords);
  /// In ems.
  float widthOf(std::u32string_view word);

  Fonts fonts_;
  std::map<std::u32string, float, std::less<>> wordWidths_;
};

}  // namespace kolvash
