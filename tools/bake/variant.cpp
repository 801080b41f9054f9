/*
 * Fills named placeholders in a text from a variant's values, leaving other braces as they are.
 */
#include "variant.h"

#include <cctype>

namespace kolvash::bake {

std::size_t findPlaceholder(std::string_view text, std::size_t from) {
  for (auto open = text.find('{', from); open != text.npos; open = text.find('{', open + 1)) {
    auto end = open + 1;
    while (end < text.size() && (std::isalnum(text[end] & 255) || text[end] == '_' || text[end] == '-'))
      ++end;
    if (end > open + 1 && end < text.size() && text[end] == '}') return open;
  }
  return text.npos;
}

// With size = "{base}px" and base = "4", "a{size}b" becomes "a4pxb". `depth` ends values that name
// themselves: x = "{x}" leaves "{x}" after four rounds.
std::string substitute(std::string_view text, const Variant& variant, int depth) {
  std::string result;
  for (auto open = findPlaceholder(text); open != text.npos && depth > 0; open = findPlaceholder(text)) {
    const auto close = text.find('}', open);
    const auto value = variant.find(text.substr(open + 1, close - open - 1));
    result += text.substr(0, value == variant.end() ? close + 1 : open);
    if (value != variant.end()) result += substitute(value->second, variant, depth - 1);
    text.remove_prefix(close + 1);
  }
  return result += text;
}

}  // namespace kolvash::bake
