/*
 * Converts between UTF-8 and code points, and swaps Arabic, Persian and Latin digits and letters.
 * The functions that take a whole text decode it, change it by code point and encode it again.
 */
#include "engine/unicode.h"

#include <bit>

namespace kolvash {

std::u32string toCodePoints(std::string_view utf8) {
  std::u32string text;
  while (!utf8.empty()) {
    const auto lead = static_cast<unsigned char>(utf8.front());
    // The leading one bits give the length: 0xd8 starts with two. A stray continuation byte has
    // one and is refused.
    const std::size_t length = lead < 0x80 ? 1 : std::countl_one(lead);
    bool valid = lead < 0x80 || (length >= 2 && length <= 4 && length <= utf8.size());
    // Masks the length bits off: 0xd8 leaves 0x18, and with 0xb9 after it the result is 0x639.
    char32_t c = lead < 0x80 ? lead : lead & (0x7f >> length);
    for (std::size_t i = 1; valid && i < length; ++i) {
      valid = (utf8[i] & 0xc0) == 0x80;
      c = c << 6 | (utf8[i] & 0x3f);
    }
    constexpr char32_t leastOfLength[] = {0, 0, 0x80, 0x800, 0x10000};
    // Refuses overlong forms, surrogates and values past the last code point. `valid` must come
    // first, since an invalid lead can give a length beyond the table.
    valid = valid && c >= leastOfLength[length] && c <= 0x10ffff && (c < 0xd800 || c > 0xdfff);
    text += valid ? c : U'\ufffd';
    // After an error just one byte is dropped, so a good character right behind it is still read.
    utf8.remove_prefix(valid ? length : 1);
  }
  return text;
}

std::string toUtf8(std::u32string_view text) {
  std::string utf8;
  for (const char32_t c : text) {
    const int trailing = c < 0x80 ? 0 : c < 0x800 ? 1 : c < 0x10000 ? 2 : 3;
    constexpr unsigned char leads[] = {0, 0xc0, 0xe0, 0xf0};
    utf8 += static_cast<char>(leads[trailing] | c >> 6 * trailing);
    for (int i = trailing - 1; i >= 0; --i) utf8 += static_cast<char>(0x80 | (c >> 6 * i & 0x3f));
  }
  return utf8;
}

char32_t toLatinDigit(char32_t c) {
  if (c >= U'۰' && c <= U'۹') return U'0' + (c - U'۰');
  if (c >= U'٠' && c <= U'٩') return U'0' + (c - U'٠');
  return c;
}

bool isDigit(char32_t c) {
  const char32_t latin = toLatinDigit(c);
  return latin >= U'0' && latin <= U'9';
}

char32_t toPersianDigit(char32_t c) { return c >= U'0' && c <= U'9' ? U'۰' + (c - U'0') : c; }

char32_t toPersianLetter(char32_t c) {
  if (c == U'ي') return U'ی';
  if (c == U'ك') return U'ک';
  return c;
}

std::string toPersianLetters(std::string_view text) {
  std::u32string letters = toCodePoints(text);
  for (char32_t& c : letters) c = toPersianLetter(c);
  return toUtf8(letters);
}

std::string shape(std::string_view text) {
  std::u32string shaped;
  for (const char32_t c : toCodePoints(text)) {
    if (c >= U'\u064b' && c <= U'\u0652') continue;
    shaped += isDigit(c) ? toPersianDigit(toLatinDigit(c)) : c;
  }
  return toUtf8(shaped);
}

std::string amount(long long value) {
  // Unsigned, so that the least value has a magnitude too.
  const unsigned long long magnitude = value < 0 ? 0ull - static_cast<unsigned long long>(value) : value;
  const std::string digits = std::to_string(magnitude);
  std::u32string written = value < 0 ? U"-" : U"";
  for (std::size_t i = 0; i < digits.size(); ++i) {
    const std::size_t left = digits.size() - i;
    // Counts the digits still to come: in 23456 the separator goes in at i = 2, with 3 left.
    if (i > 0 && digits.size() >= 5 && left % 3 == 0) written += U'\u066c';
    written += toPersianDigit(static_cast<char32_t>(digits[i]));
  }
  return toUtf8(written);
}

}  // namespace kolvash
