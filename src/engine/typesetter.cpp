/*
 * Turns a label's source text into a bitmap. parse() yields characters with their colours and
 * marks the spaces that may not break; fit() tries smaller and smaller ems through wrap() until
 * the text fits its box, and balance() evens out centred lines; render() shapes the resulting
 * lines and blends their glyphs into pixels. measure(), lines() and render() all go through
 * parse() and fit(), so they agree on breaks and size. Word widths are cached in ems, which lets
 * one entry serve all sizes.
 */
#include "engine/typesetter.h"

#include <algorithm>

#include "engine/game.h"
#include "engine/line_breaks.h"
#include "engine/unicode.h"
#include "platform/numbers.h"

namespace kolvash {
namespace {

// In ems.
constexpr float lineHeight = 1.5f;
constexpr float baselineBelowMiddle = 0.27f;
constexpr float overhang = 0.3f;

/// No texture needs to be larger, whatever a server sends.
constexpr int mostPixels = 4096;
constexpr std::size_t mostCharacters = 4000;
constexpr std::size_t mostCachedWords = 20000;

// Here y runs downwards and the pen lies on the baseline, so the glyph's top row is `glyph.top`
// rows above it.
void blend(Bitmap& bitmap, const GlyphImage& glyph, int penX, int penY, Color color) {
  const auto red = static_cast<std::uint32_t>(color.r * 255),
             green = static_cast<std::uint32_t>(color.g * 255),
             blue = static_cast<std::uint32_t>(color.b * 255),
             opacity = static_cast<std::uint32_t>(color.a * 255);
  const int left = penX + glyph.left, top = penY - glyph.top;
  // The bounds clip the glyph to the bitmap: with top at -3, drawing starts at the glyph's row 3.
  // Without them a glyph at the edge would write outside the pixels.
  for (int y = std::max(0, -top); y < std::min(glyph.height, bitmap.height - top); ++y) {
    for (int x = std::max(0, -left); x < std::min(glyph.width, bitmap.width - left); ++x) {
      const std::uint32_t alpha = glyph.coverage[y * glyph.width + x] * opacity / 255;
      if (alpha == 0) continue;
      std::uint32_t& pixel = bitmap.pixels[(top + y) * bitmap.width + left + x];
      // Adding 127 rounds the division. The colours come out multiplied by their alpha: ink 200 at
      // alpha 128 over an empty pixel gives 100, and the alpha byte, whose ink is 255, gives 128.
      const auto over = [&](std::uint32_t ink, int shift) {
        return (ink * alpha + (pixel >> shift & 255) * (255 - alpha) + 127) / 255 << shift;
      };
      pixel = over(255, 24) | over(red, 16) | over(green, 8) | over(blue, 0);
    }
  }
}

/// Takes "<color=#rrggbb>", or a tag with a colour's name, off the front of `text`, if it is there.
bool takeColorTag(std::u32string_view& text, Color& color) {
  constexpr std::pair<std::u32string_view, std::uint32_t> named[] = {{U"<color=white>", 0xffffff},
                                                                     {U"<color=red>", 0xff6b5e},
                                                                     {U"<color=yellow>", 0xffe14d},
                                                                     {U"<color=green>", 0x7ee073}};
  for (const auto& [tag, rgb] : named) {
    if (!text.starts_with(tag)) continue;
    color = Color::hex(rgb);
    text.remove_prefix(tag.size());
    return true;
  }
  constexpr std::u32string_view opening = U"<color=#";
  // The 7 are six hex digits and the closing bracket.
  constexpr std::size_t length = opening.size() + 7;
  if (!text.starts_with(opening) || text.size() < length || text[length - 1] != U'>') return false;
  std::u32string digits(text.substr(opening.size(), 6));
  for (char32_t& digit : digits) digit = toLatinDigit(digit);  // The text may have been shaped.
  const auto rgb = parseNumber<std::uint32_t>(toUtf8(digits), 16);
  // `text` is still untouched here, so a tag with bad digits is shown as ordinary characters.
  if (!rgb) return false;
  color = Color::hex(*rgb);
  text.remove_prefix(length);
  return true;
}

bool take(std::u32string_view& text, std::u32string_view prefix) {
  const bool found = text.starts_with(prefix);
  if (found) text.remove_prefix(prefix.size());
  return found;
}

/// Where the unit that a line may not break inside ends: a word, together with the words that a reader
/// takes with it, as in "هر مشتری", "کد را" or "تمام کن". A no-break space joins words as any letter
/// does, and a line break that the text asks for always holds.
std::size_t unitEnd(std::u32string_view characters, const std::vector<bool>& held, std::size_t begin) {
  const auto wordEnd = [&](std::size_t from) {
    return std::min(characters.find_first_of(U" \n", from), characters.size());
  };
  std::size_t end = wordEnd(begin);
  while (end < characters.size() && held[end]) end = wordEnd(end + 1);
  return end;
}

/// Which spaces of `characters` join the words on either side of them: those between words that a reader
/// takes together, and those inside a highlighted term. `spans` numbers the colour span of each character,
/// 0 outside any.
std::vector<bool> heldSpaces(std::u32string_view characters, const std::vector<std::size_t>& spans) {
  constexpr std::u32string_view breaks = U" \n";
  std::vector<bool> held(characters.size());
  for (std::size_t begin = 0, space; begin < characters.size(); begin = space + 1) {
    space = std::min(characters.find_first_of(breaks, begin), characters.size());
    // A word followed by a line break or by the end has no space to hold.
    if (space == characters.size() || characters[space] != U' ') continue;
    const std::size_t next = space + 1;
    const std::size_t nextEnd = std::min(characters.find_first_of(breaks, next), characters.size());
    // The test for `space > 0` covers a text that starts with a space. Two terms side by side have
    // different span numbers, so a line may still break between them.
    const bool inOneTerm =
        space > 0 && next < characters.size() && spans[space - 1] != 0 && spans[space - 1] == spans[next];
    held[space] = inOneTerm || keptTogether(characters.substr(begin, space - begin),
                                            characters.substr(next, nextEnd - next));
  }
  return held;
}

/// 0 for text that keeps to the left, 1 for the right.
float shareOf(Align align) { return align == Align::Left ? 0 : align == Align::Right ? 1 : 0.5f; }

}  // namespace

Typesetter::Typesetter(Game& game) : fonts_(game.platform().assetDir + "/fonts") {}

// Checks the text as given, before parse() would swap letters and digits or take out tags. Line
// breaks are exempt because they are never drawn.
char32_t Typesetter::firstMissingGlyph(std::string_view text) const {
  for (const char32_t c : toCodePoints(text)) {
    if (c != U'\n' && !fonts_.covers(c)) return c;
  }
  return 0;
}

Typesetter::Text Typesetter::parse(std::string_view source, const TextStyle& style) const {
  // A character takes at most 4 bytes in UTF-8, so this bounds the decoding without cutting a
  // plain text below the character limit.
  const std::u32string all = toCodePoints(source.substr(0, 4 * mostCharacters));
  Text text;
  Color color = style.color;
  std::vector<std::size_t> spans;
  std::size_t span = 0, lastSpan = 0;
  for (std::u32string_view rest = all; !rest.empty() && text.characters.size() < mostCharacters;) {
    if (style.colorSpans && takeColorTag(rest, color)) {
      // Counting up at each tag gives neighbouring terms of the same colour different numbers,
      // which heldSpaces() relies on.
      span = ++lastSpan;
      continue;
    }
    if (style.colorSpans && take(rest, U"</color>")) {
      // Returns to the label's own colour, not to that of an enclosing tag: spans don't nest.
      color = style.color;
      span = 0;
      continue;
    }
    // An escaped bracket is added directly and never goes back through the tag checks, so
    // "&lt;color=red>" shows as written.
    char32_t c = U'<';
    if (!style.colorSpans || !take(rest, U"&lt;")) {
      c = rest.front();
      rest.remove_prefix(1);
    }
    c = toPersianLetter(c);
    if (style.persianDigits) c = toPersianDigit(c);
    // Comes after the swaps, since the fonts need to cover what is drawn, not what was typed. A
    // tab without a glyph becomes a space, a letter without one a question mark.
    if (c != U'\n' && !fonts_.covers(c)) c = c < U' ' ? U' ' : U'?';
    // Digits alone keep their signs and separators in Latin order.
    text.rightToLeft |= isArabicScript(c) && toLatinDigit(c) == c;
    // Characters, colours and spans grow together, so one index serves all three.
    text.characters += c;
    text.colors.push_back(color);
    spans.push_back(span);
  }
  text.held = heldSpaces(text.characters, spans);
  return text;
}

float Typesetter::widthOf(std::u32string_view word) {
  if (const auto known = wordWidths_.find(word); known != wordWidths_.end()) return known->second;
  // Emptying the whole cache is harmless to callers, as they get the width by value.
  if (wordWidths_.size() > mostCachedWords) wordWidths_.clear();
  return wordWidths_[std::u32string(word)] = fonts_.shapeLine(word, true).width;
}

// Fills lines greedily. A pass either places text from `begin` on, or opens a new line and tries
// the same `begin` again. A width of 0 or less means no limit.
Typesetter::Layout Typesetter::wrap(const Text& text, float em, float width, Breaking breaking) {
  const std::u32string_view characters = text.characters;
  const float space = widthOf(U" ") * em;
  const auto widthOfPart = [&](std::size_t begin, std::size_t end) {
    return widthOf(characters.substr(begin, end - begin)) * em;
  };
  // Starting with one empty line gives an empty text the height of a line.
  Layout layout{.lines = {{0, 0}}, .em = em};
  float used = 0;
  for (std::size_t begin = 0; begin <= characters.size();) {
    std::size_t end = unitEnd(characters, text.held, begin);
    float word = widthOfPart(begin, end);
    // A new line is pushed with its begin at the current position, so equality means that nothing
    // has been placed on it yet.
    const bool opensLine = layout.lines.back().begin == begin;
    if (breaking != Breaking::Never && width > 0 && word > width) {
      // No line can hold these words together: as many of them as fit go on this line, and at least one
      // on a line of its own.
      const float room = opensLine ? width : width - used - space;
      std::size_t cut = begin;
      // Keeps the last inner space up to which the words fit. On a fresh line the first part is
      // taken even if it is too wide; otherwise the loop would open new lines forever.
      for (std::size_t at = characters.find(U' ', begin); at < end; at = characters.find(U' ', at + 1)) {
        if (widthOfPart(begin, at) > room && (cut != begin || !opensLine)) break;
        cut = at;
      }
      // Not even the first word fits beside what is already there, so the unit is tried again with
      // the full width.
      if (cut == begin && !opensLine) {
        layout.lines.push_back({begin, begin});
        continue;
      }
      if (cut != begin) {
        end = cut;
        word = widthOfPart(begin, end);
      }
    }
    // With a width of 300, 200 used, a space of 10 and a word of 100, the sum is 310 and the word
    // moves down. A word that opens a line is exempt, or it would move down endlessly.
    if (!opensLine && width > 0 && used + space + word > width) {
      layout.lines.push_back({begin, begin});
      continue;
    }
    if (breaking == Breaking::Anywhere && word > width && end - begin > 1) {
      // Takes at least one character, so that the loop advances even in a very narrow box, and
      // leaves at least one for the next line.
      std::size_t cut = begin + 1;
      while (cut + 1 < end && widthOfPart(begin, cut + 1) <= width) ++cut;
      layout.size.x = std::max(layout.size.x, widthOfPart(begin, cut));
      // The next line begins at the cut itself, not one past it, because no space was there to
      // skip.
      layout.lines.back().end = begin = cut;
      layout.lines.push_back({begin, begin});
      continue;
    }
    used = opensLine ? word : used + space + word;
    layout.lines.back().end = end;
    layout.size.x = std::max(layout.size.x, used);
    // Skips the space or line break, which belongs to neither line. Two line breaks in a row leave
    // an empty line between them.
    begin = end + 1;
    if (end < characters.size() && characters[end] == U'\n') layout.lines.push_back({begin, begin});
  }
  layout.size.y = layout.lines.size() * lineHeight * em;
  return layout;
}

// Asks for one unit less than the widest line until that costs another line or no longer makes the
// text narrower. Lines of 280 and 60 are tried at 279, which moves a word from the first to the
// second.
Typesetter::Layout Typesetter::balance(const Text& text, Layout layout) {
  while (layout.lines.size() > 1 && layout.size.x > layout.em) {
    // Narrower lines may not break what the box could hold whole.
    Layout narrower = wrap(text, layout.em, layout.size.x - 1, Breaking::Never);
    if (narrower.lines.size() > layout.lines.size() || narrower.size.x >= layout.size.x) break;
    layout = std::move(narrower);
  }
  return layout;
}

// From size 28 with a least size of 20 this tries 28, 27 and so on down to 20. If nothing fits,
// the layout at the last size is returned and may exceed the box.
Typesetter::Layout Typesetter::fit(const Text& text, const TextStyle& style) {
  for (float em = style.size;; em -= 1) {
    Layout layout = wrap(text, em, style.box.x);
    // The air above the first line and below the last may leave the box.
    const bool tooTall = style.box.y > 0 && layout.size.y - (lineHeight - 1) * em > style.box.y;
    const bool tooWide = style.box.x > 0 && layout.size.x > style.box.x;
    // Balancing adds no line and no width, so a layout that fits still does.
    if (!tooTall && !tooWide) return style.align == Align::Centre ? balance(text, std::move(layout)) : layout;
    if (em - 1 < style.minSize)
      return tooWide && style.breaksWords ? wrap(text, em, style.box.x, Breaking::Anywhere) : layout;
  }
}

// The bare text size, without the margin that render() adds for overhang and outline.
Vec2 Typesetter::measure(std::string_view text, const TextStyle& style) {
  return fit(parse(text, style), style).size;
}

SetLines Typesetter::lines(std::string_view source, const TextStyle& style) {
  const Text text = parse(source, style);
  const Layout layout = fit(text, style);
  SetLines set{.size = layout.em};
  for (const Line& line : layout.lines) {
    set.lines.push_back(
        toUtf8(std::u32string_view(text.characters).substr(line.begin, line.end - line.begin)));
  }
  return set;
}

// Lays the text out in canvas units around the object, with y upwards, and turns it into bitmap
// rows, with y downwards, when placing each glyph.
SetText Typesetter::render(std::string_view source, const TextStyle& style, float density) {
  const Text text = parse(source, style);
  const Layout layout = fit(text, style);
  const float share = shareOf(style.align);
  // The x that the text is aligned to: in a box 200 wide, -100 for left, 0 for centre and 100 for
  // right. Without a width it is 0, the object itself.
  const float anchor = (share - 0.5f) * style.box.x;
  const float top = style.top ? style.box.y / 2 : layout.size.y / 2;
  const float margin = overhang * layout.em + style.outline;

  // Whole pixels, so that a label at a whole position stays sharp.
  SetText set;
  const Vec2 corner{std::floor((anchor - share * layout.size.x - margin) * density),
                    std::ceil((top + margin) * density)};
  Bitmap& bitmap = set.bitmap;
  // The 2 extra pixels make up for the fraction cut off here and for the corner's rounding. Should
  // the limit apply, blend() drops what lies beyond it.
  bitmap.width = std::min(mostPixels, static_cast<int>((layout.size.x + 2 * margin) * density) + 2);
  bitmap.height = std::min(mostPixels, static_cast<int>((layout.size.y + 2 * margin) * density) + 2);
  // Computed back from the rounded pixels, not from the layout, so that the bitmap is shown at its
  // exact scale.
  set.area = {Vec2{corner.x, corner.y - bitmap.height} / density,
              Vec2{corner.x + bitmap.width, corner.y} / density};
  // An empty text gets no pixels, yet its area and caret are still set.
  if (!text.characters.empty()) bitmap.pixels.resize(static_cast<std::size_t>(bitmap.width) * bitmap.height);

  float middle = top - lineHeight * layout.em / 2;
  for (const Line& line : layout.lines) {
    const ShapedLine shaped = fonts_.shapeLine(
        std::u32string_view(text.characters).substr(line.begin, line.end - line.begin), text.rightToLeft);
    const float width = shaped.width * layout.em;
    // Each line is placed by its own width, so shorter lines keep to the same edge or centre.
    const Vec2 start{anchor - share * width, middle - baselineBelowMiddle * layout.em};
    // All outlines first, or each would cut into the letter that it joins.
    for (const bool outlining : {true, false}) {
      if (outlining && style.outline <= 0) continue;
      for (const ShapedGlyph& glyph : shaped.glyphs) {
        const Vec2 pen = (start + glyph.offset * layout.em) * density - corner;
        // Glyphs are placed to a quarter of a pixel across: 10.3 becomes 41 quarters, which is
        // pixel 10 and quarter 1.
        const int quarters = static_cast<int>(std::lround(pen.x * 4));
        blend(bitmap,
              fonts_.image(glyph, layout.em * density, outlining ? style.outline * density : 0, quarters & 3),
              quarters >> 2, static_cast<int>(std::lround(-pen.y)),
              outlining ? style.outlineColor : text.colors[line.begin + glyph.character]);
      }
    }
    // Each line overwrites it, so the caret ends up at the last line, 3 units past the end of its
    // text: on the left when the text runs right to left.
    set.caret = Rect::around({text.rightToLeft ? start.x - 3 : start.x + width + 3, middle}, {2, layout.em});
    middle -= lineHeight * layout.em;
  }
  return set;
}

}  // namespace kolvash
