/*
 * Maps each tone to its sprite name and text outline through one table.
 */
#include "scenes/kit/style.h"

namespace kolvash::kit {
namespace {

// Rows follow the order of `Tone`, whose value is the index: `Tone::Red` is row 1, giving
// "ui/button/red". A new tone needs its row at the same place.
constexpr struct {
  std::string_view name;
  std::uint32_t outline;
} tones[] = {{"green", 0x26602b}, {"red", 0x7d261f},  {"saffron", 0x8a4c10}, {"turquoise", 0x165c5c},
             {"lapis", 0x17305c}, {"plum", 0x432866}, {"grey", 0x5a504b}};

}  // namespace

std::string toned(std::string_view family, Tone tone) {
  return std::string(family).append("/").append(tones[static_cast<int>(tone)].name);
}

Color outlineOn(Tone tone) { return Color::hex(tones[static_cast<int>(tone)].outline); }

}  // namespace kolvash::kit
