// The coins and the gems: how much a player can hold, and the one way to pay into a balance.
#pragma once

#include "platform/store.h"
#include "shell/keys.h"

namespace kolvash {

/// Far above any balance that a player could earn. A restore takes no more, so nothing pays beyond it.
inline constexpr int mostHeld = 100'000'000;

/// Adds `amount` to the coins or the gems, stopping at `mostHeld`, and returns the new balance.
inline int addBalance(Store& store, keys::Key balance, long long amount, int fallback = 0) {
  const int sum = store.addInt(balance, amount, fallback);
  if (sum <= mostHeld) return sum;
  store.setInt(balance, mostHeld);
  return mostHeld;
}

}  // namespace kolvash
