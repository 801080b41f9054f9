#include "engine/line_breaks.h"

#include <algorithm>

#include "engine/unicode.h"

namespace kolvash {
namespace {

constexpr char32_t halfSpace = U'\u200c';

template <std::size_t count>
bool isOneOf(std::u32string_view word, const std::u32string_view (&words)[count]) {
  return std::ranges::find(words, word) != std::end(words);
}

/// The word without the stops and closing marks after it.
std::u32string_view withoutStops(std::u32string_view word) {
  const std::size_t end = word.find_last_not_of(U"،؛:.!؟?»)…");
  return word.substr(0, end == std::u32string_view::npos ? 0 : end + 1);
}

/// A number with its separators and signs, such as "۱۲۰" or "۰۹:۴۵".
bool isNumber(std::u32string_view word) {
  return std::ranges::any_of(word, isDigit) && std::ranges::all_of(word, [](char32_t c) {
           return isDigit(c) ||
                  std::u32string_view(U",.:/+-%\u066b\u066c").find(c) != std::u32string_view::npos;
         });
}

/// A word that leads into the next: "۲" or "یک" into what it counts, "هر" and a preposition into what they
/// take in, and a word with the ezafe written on it ("نسخهٔ" in "نسخهٔ سالمی") into the word it is joined
/// to.
bool leadsIntoTheNext(std::u32string_view word) {
  constexpr std::u32string_view leading[] = {
      U"هر",   U"یک",    U"دو",    U"سه",     U"چهار",  U"پنج",    U"شش",     U"هفت",    U"هشت",
      U"نه",   U"ده",    U"یازده", U"دوازده", U"سیزده", U"چهارده", U"پانزده", U"شانزده", U"هفده",
      U"هجده", U"نوزده", U"بیست",  U"سی",     U"چهل",   U"پنجاه",  U"شصت",    U"هفتاد",  U"هشتاد",
      U"نود",  U"صد",    U"هزار",  U"نیم",    U"از",    U"به",     U"با",     U"بی",     U"در",
      U"روی",  U"توی",   U"برای",  U"بدون",   U"جز"};
  return isNumber(word) || isOneOf(word, leading) || word.ends_with(U"\u0647\u0654") ||
         word.ends_with(U"\u06c0") || word.ends_with(U"\u0650");
}

/// A form of a light verb, without its prefix: `prefixed` when "می‌", "نمی‌", "ب" or "ن" came
/// before it.
bool isVerbForm(std::u32string_view word, bool prefixed) {
  constexpr std::u32string_view pastStems[] = {U"کرد",  U"شد",  U"زد",   U"داشت", U"داد",   U"گرفت",
                                               U"کشید", U"آمد", U"آورد", U"رفت",  U"گذاشت", U"خورد"};
  constexpr std::u32string_view pastEndings[] = {U"", U"م", U"ی", U"یم", U"ید", U"ند", U"ه", U"ن"};
  for (const std::u32string_view stem : pastStems) {
    if (word.starts_with(stem) && isOneOf(word.substr(stem.size()), pastEndings)) return true;
  }
  // Only these are written without a prefix in the present: "کن", "کند", "شود", "دارد". Among the others,
  // "زن", "ده" and "رود" are words of their own; "یای" is "آی" after "ب" or "ن", as in "بیاید".
  struct Stem {
    std::u32string_view letters;
    bool bare;
  };
  constexpr Stem presentStems[] = {{U"کن", true},   {U"شو", true},   {U"دار", true}, {U"زن", false},
                                   {U"ده", false},  {U"گیر", false}, {U"کش", false}, {U"آی", false},
                                   {U"یای", false}, {U"آور", false}, {U"رو", false}, {U"گذار", false},
                                   {U"خور", false}};
  constexpr std::u32string_view presentEndings[] = {U"", U"م", U"ی", U"د", U"یم", U"ید", U"ند"};
  for (const auto& [stem, bare] : presentStems) {
    if ((prefixed || bare) && word.starts_with(stem) && isOneOf(word.substr(stem.size()), presentEndings))
      return true;
  }
  return false;
}

/// A form of one of the verbs that make compound verbs with the word before them:
/// "کن" in "تمام کن", "داشته‌ایم" in "نگه داشته‌ایم",
/// "می‌شوند" in "پر می‌شوند", "نکردیم" in "پاک نکردیم".
bool isLightVerb(std::u32string_view word) {
  word = withoutStops(word);
  bool prefixed = false;
  for (const std::u32string_view continuous : {U"نمی\u200c", U"می\u200c"}) {
    if (!word.starts_with(continuous)) continue;
    word.remove_prefix(continuous.size());
    prefixed = true;
    break;
  }
  word = word.substr(0, word.find(halfSpace));  // "داشته‌ایم", "کرده‌ای"
  if (isVerbForm(word, prefixed)) return true;
  const bool moodOrNot = word.starts_with(U"ب") || word.starts_with(U"ن");
  return !prefixed && moodOrNot && (word.substr(1) == U"یا" || isVerbForm(word.substr(1), true));
}

/// A past participle, as "داشته", "رفته" or "خوابیده": a past stem, which ends in "د" or "ت", and "ه".
bool isPastParticiple(std::u32string_view word) {
  return word.size() > 2 && (word.ends_with(U"ده") || word.ends_with(U"ته"));
}

/// The auxiliary of a tense made with a past participle: "است" in "رفته است", "بودیم" in "داشته بودیم",
/// "باشد" in "کرده باشد".
bool isAuxiliary(std::u32string_view word) {
  word = withoutStops(word);
  constexpr std::u32string_view pastEndings[] = {U"", U"م", U"ی", U"یم", U"ید", U"ند"};
  constexpr std::u32string_view presentEndings[] = {U"م", U"ی", U"د", U"یم", U"ید", U"ند"};
  constexpr std::u32string_view past = U"بود", present = U"باش";
  return word == U"است" || (word.starts_with(past) && isOneOf(word.substr(past.size()), pastEndings)) ||
         (word.starts_with(present) && isOneOf(word.substr(present.size()), presentEndings));
}

}  // namespace

bool keptTogether(std::u32string_view before, std::u32string_view after) {
  if (before.empty() || after.empty()) return false;
  if (leadsIntoTheNext(before) || withoutStops(after) == U"را") return true;
  // After a stop, or after "را" ("شماره‌اش را بگیر"), the verb is a verb of its own.
  if (withoutStops(before) != before) return false;
  return (isLightVerb(after) && before != U"را") || (isAuxiliary(after) && isPastParticiple(before));
}

}  // namespace kolvash
