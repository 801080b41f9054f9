// Reads numbers from texts that can't be trusted.
#pragma once

#include <charconv>
#include <optional>
#include <string_view>

namespace kolvash {

/// Nothing unless the whole text is one number that fits the type. An integer may be given a base.
template <class Number>
std::optional<Number> parseNumber(std::string_view text, auto... base) {
  Number number{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number, base...);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return number;
}

}  // namespace kolvash
