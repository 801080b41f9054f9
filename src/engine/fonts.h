// The two faces: joins and orders a line of text, and draws single glyphs.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "platform/geometry.h"

struct FT_FaceRec_;
struct FT_LibraryRec_;

namespace kolvash {

struct ShapedGlyph {
  int face;
  unsigned index;
  /// From the left end of the baseline, in ems.
  Vec2 offset;
  /// The character of the line that it shows.
  std::size_t character;
};

struct ShapedLine {
  /// Left to right.
  std::vector<ShapedGlyph> glyphs;
  /// In ems.
  float width = 0;
};

struct GlyphImage {
  /// The top left pixel, counted right and up from the pen.
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> coverage;
};

class Fonts {
public:
  explicit Fonts(const std::string& directory);
  ~Fonts();
  Fonts(const Fonts&) = delete;
  Fonts& operator=(const Fonts&) = delete;

  bool covers(char32_t c) const;
  ShapedLine shapeLine(std::u32string_view line, bool rightToLeft) const;
  /// `em` and `outline` are in pixels; `quarter` moves the pen right by 0 to 3 quarters of a pixel.
  /// Valid until the next call.
  const GlyphImage& image(const ShapedGlyph& glyph, float em, float outline, int quarter);

private:
  int faceFor(char32_t c) const;

  FT_LibraryRec_* library_ = nullptr;
  /// Arabic script first; it has no Latin letters and little punctuation.
  FT_FaceRec_* faces_[2] = {};
  std::map<std::tuple<int, unsigned, float, float, int>, GlyphImage> images_;
};

bool isArabicScript(char32_t c);

}  // namespace kolvash
