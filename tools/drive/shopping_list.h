// What the campaign's player would like to buy, as one who follows the game's hints and then the price tags.
#pragma once

#include <optional>
#include <string>

#include "shell/catalog.h"

namespace kolvash {

/// The next step of something that is for sale.
struct Wish {
  enum class Kind { Card, Interior, Assistant };

  Kind kind{};
  /// Of its card, as the scenes name it.
  std::string name;
  Price price;
  /// Worth saving up for, while cheaper things wait.
  bool urgent = false;
};

/// The most wanted of what is open before a level and within reach of the gems, once the coins suffice.
std::optional<Wish> nextPurchase(Game& game, int level);
/// The coins that the next step of every open card and interior item would cost, as far as the gems go.
int costOfList(Game& game, int level);

}  // namespace kolvash
