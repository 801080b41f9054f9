// The plans of the 90 levels, read from assets/data/levels: who comes when, and what earns the stars.
// A service of the game: `game().service<LevelTable>()`.
#pragma once

#include <array>
#include <vector>

namespace kolvash {

class DataNode;
class Game;
class Store;
struct ShopInfo;

struct OrdersData {
  /// The product's index at its station.
  int order = 0;
  /// Quarters of fruit or of a cut (1..4), a shoe's size slot or a garment's colour (1..3); otherwise 1.
  int orderValue = 1;
  /// Always false in the table: a level plays on a copy of its row.
  bool deliver = false;
};

struct DataCustomers {
  /// The station.
  int orderType = 0;
  std::vector<OrdersData> orders;
  /// The second of the level from which the customer may walk in.
  int arrivedTime = 0;
};

struct LevelDatas {
  /// In order of arrival. The last two come only to a shop whose interior attracts them.
  std::vector<DataCustomers> dataCustomer;
  /// The clock's seconds with both extra customers, and otherwise.
  int lvlTime = 0;
  int lvlTimeWithout2AddedCustomer = 0;
  /// A customer's full patience in seconds, before the interior's bonus.
  int timeToWait = 0;
  /// The income that earns the first, second and third star.
  std::array<int, 3> starCoinNeeded{};
  /// Coins for the first win of every fifth level; 0 on the others.
  int gift = 0;
};

/// One shop's levels, by level index.
struct FruitDb {
  std::vector<LevelDatas> levelData;
};

class LevelTable {
public:
  explicit LevelTable(Game& game);

  /// A level outside 1..90 counts as the nearest one.
  const LevelDatas& level(int number) const;

private:
  std::array<FruitDb, 3> shops_;
};

/// The stars that a level has been won with, brought into 0..3.
int starsOf(const Store& store, int level);

/// Reads one level's plan and checks it against what the shop sells at that level.
LevelDatas readLevel(const DataNode& node, const ShopInfo& shop, int number);

}  // namespace kolvash
