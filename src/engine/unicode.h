// UTF-8, digits, the shaper that rules pass Persian texts through, and the way an amount is written.
#pragma once

#include <string>
#include <string_view>

namespace kolvash {

/// Each invalid byte becomes U+FFFD.
std::u32string toCodePoints(std::string_view utf8);
std::string toUtf8(std::u32string_view text);
/// A Persian or Arabic digit as a Latin one; anything else as it is.
char32_t toLatinDigit(char32_t c);
/// A digit of any of the three kinds.
bool isDigit(char32_t c);
/// A Latin digit as a Persian one; anything else as it is.
char32_t toPersianDigit(char32_t c);

/// Arabic yeh and kaf as the Persian letters that look alike, so that a text reads and searches as
/// Persian; anything else as it is.
char32_t toPersianLetter(char32_t c);
std::string toPersianLetters(std::string_view text);

/// Turns digits Persian and drops diacritics. Joining and ordering are the label's work.
std::string shape(std::string_view text);
inline std::string shape(long long number) { return shape(std::to_string(number)); }

/// An amount that the game counts (a balance, a price, a reward, a score) as the player reads it: in
/// Persian digits and, from five digits on, in groups of three, as «۲۳٬۴۵۶»; one of four keeps together,
/// as «۲۰۰۰» does. A code, a phone number, a year or a level is no amount: `shape` keeps its digits in a
/// row, and so does a text that comes from outside.
std::string amount(long long value);

}  // namespace kolvash
