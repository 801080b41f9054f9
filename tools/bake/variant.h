// One source makes many pictures or sounds: each variant fills its `{placeholders}` with other values.
#pragma once

#include <map>
#include <string>
#include <string_view>

namespace kolvash::bake {

using Variant = std::map<std::string, std::string, std::less<>>;

/// The position of the next `{name}`. The braces of a style rule don't count: they hold a colon.
std::size_t findPlaceholder(std::string_view text, std::size_t from = 0);

/// Values may hold placeholders themselves. Those the variant does not know stay.
std::string substitute(std::string_view text, const Variant& variant, int depth = 4);

}  // namespace kolvash::bake
