/*
 * Turns a line of text into placed glyphs with raqm, and single glyphs into coverage bitmaps with
 * FreeType. Shaping is done at one reference size and gives ems, so one shaped line serves every
 * text size; image then scales a glyph's outline to the pixels asked for. Both steps use the same
 * two faces, and finished bitmaps stay in images_.
 */
#include "engine/fonts.h"

#include <ft2build.h>
#include <raqm.h>

#include <memory>
#include FT_FREETYPE_H
#include FT_GLYPH_H
#include FT_OUTLINE_H
#include FT_STROKER_H

#include "engine/fault.h"

namespace kolvash {
namespace {

/// The faces stay at this size, unhinted, and everything is scaled from it.
constexpr int referencePixels = 256;
// FreeType measures in 64ths of a pixel, so an em is 256 * 64 = 16384 units and an advance of 8192
// is 0.5 em.
constexpr float unitsPerEm = referencePixels * 64;
constexpr int loadFlags = FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP;
constexpr std::size_t mostCachedImages = 8000;

bool isJoinControl(char32_t c) { return c >= U'\u200c' && c <= U'\u200f'; }

}  // namespace

bool isArabicScript(char32_t c) { return (c >= 0x0600 && c <= 0x06ff) || (c >= 0xfb50 && c <= 0xfeff); }

Fonts::Fonts(const std::string& directory) {
  if (FT_Init_FreeType(&library_)) throw Fault("cannot start FreeType");
  const std::string files[] = {directory + "/arabic.ttf", directory + "/latin.ttf"};
  for (int i = 0; i < 2; ++i) {
    if (FT_New_Face(library_, files[i].c_str(), 0, &faces_[i]) ||
        FT_Set_Pixel_Sizes(faces_[i], 0, referencePixels)) {
      // The destructor doesn't run when a constructor throws, so the library is released here,
      // along with any face already open.
      FT_Done_FreeType(library_);
      throw Fault("cannot read the font " + files[i]);
    }
  }
}

Fonts::~Fonts() { FT_Done_FreeType(library_); }

int Fonts::faceFor(char32_t c) const {
  // Join controls try the Arabic face first, so a half-space inside a Persian word need not split
  // it between two faces.
  const int preferred = isArabicScript(c) || isJoinControl(c) ? 0 : 1;
  return FT_Get_Char_Index(faces_[preferred], c) ? preferred : 1 - preferred;
}

// faceFor names a face even when neither has the character, so the glyph index is looked up again
// here.
bool Fonts::covers(char32_t c) const { return FT_Get_Char_Index(faces_[faceFor(c)], c) != 0; }

ShapedLine Fonts::shapeLine(std::u32string_view line, bool rightToLeft) const {
  if (line.empty()) return {};
  const std::unique_ptr<raqm_t, decltype(&raqm_destroy)> layout(raqm_create(), raqm_destroy);
  // One element per code point, so the cluster raqm reports for a glyph is an index into the line.
  const std::vector<std::uint32_t> text(line.begin(), line.end());
  raqm_set_text(layout.get(), text.data(), text.size());
  raqm_set_par_direction(layout.get(), rightToLeft ? RAQM_DIRECTION_RTL : RAQM_DIRECTION_LTR);
  raqm_set_language(layout.get(), "fa", 0, text.size());
  for (std::size_t i = 0; i < text.size(); ++i)
    raqm_set_freetype_face_range(layout.get(), faces_[faceFor(text[i])], i, 1);
  raqm_set_freetype_load_flags(layout.get(), loadFlags);
  if (!raqm_layout(layout.get())) return {};

  std::size_t count = 0;
  const raqm_glyph_t* glyphs = raqm_get_glyphs(layout.get(), &count);
  ShapedLine shaped;
  for (std::size_t i = 0; i < count; ++i) {
    const raqm_glyph_t& glyph = glyphs[i];
    // The glyph's own offset counts from the pen, and width is how far the pen has come: after 0.5
    // em, an offset of 4096 units lands at 0.75.
    shaped.glyphs.push_back({glyph.ftface == faces_[0] ? 0 : 1,
                             glyph.index,
                             {shaped.width + glyph.x_offset / unitsPerEm, glyph.y_offset / unitsPerEm},
                             glyph.cluster});
    shaped.width += glyph.x_advance / unitsPerEm;
  }
  return shaped;
}

const GlyphImage& Fonts::image(const ShapedGlyph& shaped, float em, float outline, int quarter) {
  // Emptied as a whole, and before the new entry goes in. This is why a returned reference can't
  // be kept across calls.
  if (images_.size() > mostCachedImages) images_.clear();
  // The entry stays even if the glyph fails to load, so the same request gets the empty image
  // without another try.
  const auto [entry, isNew] = images_.try_emplace({shaped.face, shaped.index, em, outline, quarter});
  GlyphImage& image = entry->second;
  FT_Face face = faces_[shaped.face];
  FT_Glyph glyph = nullptr;
  if (!isNew || FT_Load_Glyph(face, shaped.index, loadFlags) || FT_Get_Glyph(face->glyph, &glyph))
    return image;

  // A 16.16 fixed-point number: an em of 64 gives 0.25, stored as 16384.
  const auto factor = static_cast<FT_Fixed>(em / referencePixels * 0x10000);
  FT_Matrix scale{factor, 0, 0, factor};
  // In 64ths of a pixel and applied after the scaling, so a quarter of 3 moves the glyph by 48/64
  // = 0.75 pixel.
  FT_Vector shift{quarter * 16, 0};
  FT_Glyph_Transform(glyph, &scale, &shift);
  // Stroked after the scaling, so the radius is in final pixels whatever the em.
  if (FT_Stroker stroker = nullptr; outline > 0 && !FT_Stroker_New(library_, &stroker)) {
    FT_Stroker_Set(stroker, static_cast<FT_Fixed>(outline * 64), FT_STROKER_LINECAP_ROUND,
                   FT_STROKER_LINEJOIN_ROUND, 0);
    FT_Glyph_StrokeBorder(&glyph, stroker, false, true);
    FT_Stroker_Done(stroker);
  }
  if (!FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, nullptr, true)) {
    const auto* drawn = reinterpret_cast<FT_BitmapGlyph>(glyph);
    image = {drawn->left, drawn->top, static_cast<int>(drawn->bitmap.width),
             static_cast<int>(drawn->bitmap.rows)};
    for (int y = 0; y < image.height; ++y) {
      // Rows lie pitch bytes apart, which can be more than the width; only the width is copied.
      const unsigned char* row = drawn->bitmap.buffer + y * drawn->bitmap.pitch;
      image.coverage.insert(image.coverage.end(), row, row + image.width);
    }
  }
  FT_Done_Glyph(glyph);
  return image;
}

}  // namespace kolvash
