// The four power-ups: where their stock is kept, how many a new player has and when each opens.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "platform/store.h"
#include "shell/keys.h"

namespace kolvash {

struct Powerup {
  /// The key of the stock.
  std::string_view strPlayerPrefsName;
  int defalutCount;
  /// The lowest "maxLevel" at which it is open.
  int levelUnlock;

  int count(const Store& store) const { return store.getInt(strPlayerPrefsName, defalutCount); }
  /// Such as "Anam2x".
  std::string name() const {
    return std::string(strPlayerPrefsName.substr(std::string_view("count").size()));
  }
  bool unlocked(const Store& store) const { return store.getInt(keys::maxLevel, 1) >= levelUnlock; }
  void add(Store& store, int amount) const { store.addInt(strPlayerPrefsName, amount, defalutCount); }
  /// Takes one from the stock, which never falls below zero.
  void spend(Store& store) const {
    if (count(store) > 0) add(store, -1);
  }
  /// Holds 1 while it is chosen for the next level.
  std::string selectKey() const { return keys::selected(strPlayerPrefsName); }
  /// The analytics id of "Selected", "Used" or "Buy".
  std::string event(std::string_view what) const { return "PowerUps:" + name() + ":" + std::string(what); }
};

namespace powerups {

inline constexpr Powerup fastAssistant{keys::countShagerdSari, 3, 8};
inline constexpr Powerup autoDeliver{keys::countTahvilAuto, 3, 15};
inline constexpr Powerup doubleTip{keys::countAnam2x, 3, 20};
inline constexpr Powerup chocolate{keys::countShokolat, 5, 5};
inline constexpr std::array all{fastAssistant, autoDeliver, doubleTip, chocolate};
/// Those before it are chosen before a level.
inline constexpr int chocolateIndex = 3;
/// The indices in the order in which the power-ups open.
inline constexpr std::array inOpeningOrder{chocolateIndex, 0, 1, 2};

}  // namespace powerups
}  // namespace kolvash
