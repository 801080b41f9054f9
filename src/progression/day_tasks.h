// How deeds all over the game count for the daily missions and the achievements.
#pragma once

#include <array>
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "platform/store.h"

namespace kolvash {

inline constexpr int lastMissionDay = 90;

// The customers' characters.
inline constexpr std::array indexMen{0, 4, 5, 8, 10, 11};
inline constexpr std::array indexWomen{1, 2, 3, 6, 7, 9};

/// Each comment names the facts that the event must bring.
enum class DayEvent {
  Launch,
  /// The customers of a level are set up.
  LevelStart,
  BoutiqueOpened,
  /// A served customer's payment reaches the income bar: coins.
  Payment,
  Tip,
  /// One order line is booked: character, products (the one).
  ProteinLine,
  FruitLine,
  ShoeLine,
  ClothesLine,
  /// A whole order is booked: character, products.
  PackagedOrder,
  VegetableOrder,
  /// The press has handed over a fruit customer's last line.
  FruitCustomerDone,
  /// A served customer leaves: character.
  CustomerServed,
  /// stars, allServed, boutique.
  LevelWon,
  LevelLost,
  /// The trash button.
  Trash,
  Mop,
  /// The assistant is sent to refill: station.
  RefillOrdered,
  /// The fruit shop's assistant reaches the shelves: station.
  FruitShopRefilled,
  PackagedRefilled,
  /// A product, machine or crate: coins, gems, card (its name), cardTitle, category, log.
  Upgrade,
  /// A single-level interior item: coins, gems.
  InteriorBought,
  /// Its build ends by its countdown or by gems.
  InteriorBuilt,
  /// A step of a multi-level item: coins, gems, card (its name), itemId, itemLevel, itemLevels.
  InteriorStepBought,
  /// Its build is finished for gems: gems.
  InteriorStepSkipped,
  LivesBought,
  WheelSpin,
  WheelVideo,
  /// The main scene looks at the day: log.
  DayChecked,
};

struct DayFacts {
  int coins = 0;
  int gems = 0;
  int character = -1;
  /// Product indices.
  std::vector<int> products;
  int station = 0;
  int stars = 0;
  bool allServed = false;
  bool boutique = false;
  std::string_view card;
  /// What the stored list of upgraded cards knows it by.
  std::string_view cardTitle;
  /// 5 fruit, 6 vegetables, 7 shoes, 8 clothes.
  int category = 0;
  int itemId = 0;
  /// Before the purchase: the item's own level, and that of every item of its screen, in order.
  int itemLevel = 0;
  std::vector<int> itemLevels;
  /// Takes the diagnostics of the hooks that count cards or items.
  std::function<void(const std::string&)> log = [](const std::string&) {};
};

/// The stored day of the mission series.
int missionDay(const Store& store);

/// Runs the day's hooks for the event; true when the day has one for it.
bool countDayTask(Store& store, int day, DayEvent event, const DayFacts& facts = {});
/// The same on the stored day.
bool countDayTask(Store& store, DayEvent event, const DayFacts& facts = {});

void raiseAchievement(Store& store, int number, int amount = 1);
/// Each by one.
void raiseAchievements(Store& store, std::initializer_list<int> numbers);

}  // namespace kolvash
