// The table of what counts for which task slot on which mission day.
#pragma once

#include <functional>
#include <string>
#include <type_traits>
#include <vector>

#include "progression/day_tasks.h"

namespace kolvash {

/// What a task asks the player to buy, when it names an upgrade card or an interior item.
struct DayTaskWish {
  enum class Kind {
    None,
    /// Any upgrade of the card `name`.
    Upgrade,
    /// The first step of the interior item `name`.
    FirstStep,
    /// Any step of an interior item, of any shop, numbered `itemId`.
    ItemStep,
  };

  Kind kind = Kind::None;
  std::string name;
  int itemId = 0;
};

/// A test of an event's facts, and what it asks for when that is one thing to buy.
struct DayCondition {
  DayCondition() = default;
  template <class Test>
  requires std::is_invocable_r_v<bool, Test, const DayFacts&> DayCondition(Test test, DayTaskWish wish = {})
      : test(std::move(test)), wish(std::move(wish)) {}

  std::function<bool(const DayFacts&)> test;
  DayTaskWish wish;
};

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
  DayCondition when;
  /// Only these products count; empty for all.
  std::vector<int> products;
};

const std::vector<DayTaskHook>& dayTaskHooks();

/// The slots of the day that only purchases of named things feed, none of which `canBuy` any more.
std::vector<int> slotsOutOfReach(int day, const std::function<bool(const DayTaskWish&)>& canBuy);

}  // namespace kolvash
