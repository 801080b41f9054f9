// The facts of the three shops, read from assets/data/shops: what each sells and at what price.
// A service of the game: `game().service<Catalog>()`.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "platform/store.h"
#include "shell/scene_ids.h"

namespace kolvash {

class DataNode;
class Game;

inline constexpr int levelsPerShop = 30;
inline constexpr int lastLevel = 90;
inline constexpr int topUpgradeLevel = 3;
/// The level panel announces the goods that a level opens, and has room for this many.
inline constexpr int mostNewGoods = 4;

/// In the order of the shops, station 0 first.
enum class StationKind { Protein, Packaged, Fruit, Vegetables, Shoes, Clothes };

/// These pack a whole order at once; the others pack it line by line.
constexpr bool packsWholeOrders(StationKind kind) {
  return kind == StationKind::Packaged || kind == StationKind::Vegetables;
}

constexpr bool sellsVariants(StationKind kind) {
  return kind == StationKind::Shoes || kind == StationKind::Clothes;
}

/// It is cut to a number of quarters; the other protein products are chopped.
constexpr bool takesCleaver(int proteinProduct) { return proteinProduct <= 3; }

struct Price {
  int coin = 0;
  int gem = 0;
};

/// A product, a machine or a crate: whatever has a card on the upgrade screen.
struct Upgradable {
  /// The base of its store keys and of its pictures' names.
  std::string name;
  std::string title;
  /// On sale, or open to upgrades, once the highest open level has reached this.
  int levelUnlock = 0;
  /// By upgrade level − 1: a product's income, a machine's seconds, a crate's capacity.
  std::array<int, topUpgradeLevel> values{};
  /// Of the step from level L to L + 1, at L − 1.
  std::array<Price, topUpgradeLevel - 1> prices{};
  /// Its name followed by "Income", "Time" or "Count".
  std::string valueKey;
  /// Only shoes have them: the sizes of slots 1 to 3.
  std::vector<int> sizes;

  /// The stored upgrade level, brought into 1..3.
  int level(const Store& store) const;
  /// The stored value, brought into the range of `values`; that of its level while none is stored.
  int value(const Store& store) const;
};

struct StationInfo {
  StationKind kind{};
  std::string title;
  /// By product index.
  std::vector<Upgradable> products;
  Upgradable machine;
  Upgradable crate;
};

struct ShopInfo {
  /// 0 hypermarket, 1 fruit shop, 2 boutique.
  int index = 0;
  SceneId scene{};
  /// The name of its files under assets/data.
  std::string id;
  std::string title;
  int levelBegin = 0;
  /// The keys of the totals that its interior items add to.
  std::string strAddCustomer, strAddTime, strAddTipAmount;
  std::array<StationInfo, 2> stations;

  /// The row of its level table for a level number, brought into range.
  int levelIndex(int level) const;
};

class Catalog {
public:
  explicit Catalog(Game& game);

  const std::array<ShopInfo, 3>& shops() const { return shops_; }
  /// A level outside 1..90 counts as the nearest one.
  const ShopInfo& shopOfLevel(int level) const;
  const StationInfo& station(StationKind kind) const;
  /// An unknown name is a fault.
  const Upgradable& named(std::string_view name) const;
  /// The products that go on sale at a level.
  std::vector<const Upgradable*> newProducts(int level) const;

private:
  std::array<ShopInfo, 3> shops_;
};

/// Reads and checks one shop's file.
ShopInfo readShop(const DataNode& file, int index);

}  // namespace kolvash
