// Where a Persian text may not break its line: between two words that a reader takes together.
#pragma once

#include <string_view>

namespace kolvash {

/// Whether a line must not break at the space between `before` and `after`, two words of one sentence: after
/// a word that leads into the next (a number, "هر", a preposition, a word with the ezafe "هٔ") and before
/// one that belongs to the previous (the object's mark "را", the light verb of a compound verb, the auxiliary
/// after a past participle, as in "شده بود").
bool keptTogether(std::u32string_view before, std::u32string_view after);

}  // namespace kolvash
