// The interior items of the three shops, read from assets/data/interior.json.
// A service of the game: `game().service<InteriorTable>()`.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "shell/catalog.h"

namespace kolvash {

/// The way from one level of an item to the next.
struct InteriorStep {
  Price price;
  /// In seconds, less than a day.
  int timeOfUpgrade = 0;
  /// The price of skipping the whole build.
  int gemForSkip = 0;
  int addCustomer = 0, addTime = 0, addTipAmount = 0;
  std::string notoficationMessage;
};

struct InteriorInfo {
  /// The key of its level, and the base of its other keys and of its pictures' names.
  std::string name;
  /// Its number within its shop, by which the daily missions know it.
  int id = 0;
  /// Its id, unless another shop's item has that too: their notifications would replace each other.
  int notificationId = 0;
  std::string nameFarsi;
  /// What it is good for.
  std::string maziyat;
  /// The step from level L, at L.
  std::vector<InteriorStep> steps;

  int topLevel() const { return static_cast<int>(steps.size()); }
  /// The stored level, brought into range.
  int level(const Store& store) const;
  bool building(const Store& store) const;
};

class InteriorTable {
public:
  explicit InteriorTable(Game& game);

  /// By the shop's index.
  const std::vector<InteriorInfo>& items(int shop) const { return shops_[shop]; }

private:
  std::array<std::vector<InteriorInfo>, 3> shops_;
};

}  // namespace kolvash
