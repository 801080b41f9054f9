// The table of what counts for which task slot on which mission day.
#pragma once

#include <functional>
#include <vector>

#include "progression/day_tasks.h"

namespace kolvash {

struct DayTaskHook {
  enum class Effect {
    AddOne,
    AddCoins,
    AddGems,
    /// One for each product.
    AddProducts,
    SetOne,
    SetZero,
    /// 1 after any upgrade, 2 once a card is upgraded for the second time.
    SameCard,
    /// The number of different cards upgraded, up to two or three.
    TwoCards,
    ThreeCards,
    /// The hypermarket's interior items that are built or being built.
    CountInterior,
  };

  DayEvent event;
  std::vector<int> days;
  /// 1 to 3.
  int slot;
  Effect effect = Effect::AddOne;
  /// Empty for always.
  std::function<bool(const DayFacts&)> when;
  /// Only these products count; empty for all.
  std::vector<int> products;
};

const std::vector<DayTaskHook>& dayTaskHooks();

}  // namespace kolvash
