/*
 * Reads a file of level plans for each shop and checks them against the catalog while building the
 * table. The constructor hands each entry to readLevel, which goes down through readCustomer to
 * readLine, and the node at fault is the one that rejects. Code after a rejection relies on it not
 * returning. Once built, the table is only read, through level().
 */
#include "shell/level_table.h"

#include <algorithm>

#include "engine/data.h"
#include "engine/game.h"
#include "shell/catalog.h"
#include "shell/keys.h"

namespace kolvash {
namespace {

int largestValue(StationKind kind, int product) {
  if (packsWholeOrders(kind)) return 1;
  if (kind == StationKind::Protein) return takesCleaver(product) ? 4 : 1;
  return kind == StationKind::Fruit ? 4 : 3;
}

/// A line is a product's name, followed by ":" and its value where the station asks for one.
OrdersData readLine(const DataNode& node, const StationInfo& station, int level) {
  const std::string line = node.text();
  const std::size_t colon = line.find(':');
  const auto product = std::ranges::find(station.products, line.substr(0, colon), &Upgradable::name);
  // Has to come before the next line, which reads through the iterator.
  if (product == station.products.end()) node.reject("names no product of its station");
  if (product->levelUnlock > level) node.reject("names a product that is not on sale yet");

  OrdersData order{static_cast<int>(product - station.products.begin())};
  // Takes exactly one character after the colon: "name:3" gives 3, while "name:" and "name:12"
  // give 0, which the range check below refuses. Without a colon the value stays 1.
  if (colon != std::string::npos) order.orderValue = line.size() == colon + 2 ? line.back() - '0' : 0;
  if (order.orderValue < 1 || order.orderValue > largestValue(station.kind, order.order)) {
    node.reject("has a value that its station can't serve");
  }
  return order;
}

DataCustomers readCustomer(const DataNode& node, const ShopInfo& shop, int level) {
  DataCustomers customer{node["station"].integer(0, 1)};
  const StationInfo& station = shop.stations[customer.orderType];
  for (const DataNode& line : node["order"].items()) {
    const OrdersData order = readLine(line, station, level);
    // Compares products and not values, so the same product with two different values is refused
    // as well.
    if (std::ranges::count(customer.orders, order.order, &OrdersData::order))
      line.reject("repeats a product");
    customer.orders.push_back(order);
  }
  // The bubble holds three products where whole orders are packed, and two elsewhere.
  if (customer.orders.empty() || customer.orders.size() > (packsWholeOrders(station.kind) ? 3u : 2u)) {
    node["order"].reject("does not fit the station's bubble");
  }
  return customer;
}

}  // namespace

int starsOf(const Store& store, int level) { return std::clamp(store.getInt(keys::starsLevel(level)), 0, 3); }

LevelDatas readLevel(const DataNode& node, const ShopInfo& shop, int number) {
  if (node["level"].integer() != number) node["level"].reject("is out of order");
  LevelDatas level;
  level.lvlTimeWithout2AddedCustomer = node["time"].integer(1, 999);
  level.lvlTime = node["timeWithExtras"].integer(level.lvlTimeWithout2AddedCustomer, 999);
  level.timeToWait = node["patience"].integer(1, 999);
  for (int star = 0, below = 0; star < 3; ++star) {
    // Each target must exceed the one before: after a first of 100 the second is at least 101. The
    // first is at least 1.
    below = level.starCoinNeeded[star] = node["stars"].item(star).integer(below + 1, 999999);
  }
  // Required on every fifth level; on the others an entry isn't even read, and the gift stays 0.
  if (number % 5 == 0) level.gift = node["gift"].integer(1, 999999);

  const std::vector<DataNode> customers = node["customers"].items();
  if (customers.size() < 3) node["customers"].reject("needs a customer beside the two extra ones");
  int arrival = 0;
  for (const DataNode& entry : customers) {
    // With one extra customer the level still runs on the shorter clock.
    const int clock = &entry == &customers.back() ? level.lvlTime : level.lvlTimeWithout2AddedCustomer;
    // Arrivals may be equal but never go back. With clocks of 100 and 120 seconds, the last
    // customer may come up to second 119 and all others up to 99. The address comparison above
    // needs the loop to go by reference.
    arrival = entry["at"].integer(arrival, clock - 1);
    level.dataCustomer.push_back(readCustomer(entry, shop, number));
    level.dataCustomer.back().arrivedTime = arrival;
  }
  return level;
}

LevelTable::LevelTable(Game& game) {
  for (const ShopInfo& shop : game.service<Catalog>().shops()) {
    const DataNode file = game.data("levels/" + shop.id + ".json");
    for (int i = 0; i < levelsPerShop; ++i) {
      // The expected number follows from the place in the file, so a missing or swapped level is
      // noticed at its own entry.
      shops_[shop.index].levelData.push_back(readLevel(file.item(i), shop, shop.levelBegin + i));
    }
  }
}

const LevelDatas& LevelTable::level(int number) const {
  // From 0, so that division gives the shop and the remainder its level: at 30 levels a shop,
  // level 45 is row 44, shop 1, index 14. This needs the shops' indices to follow their levels.
  const int row = std::clamp(number, 1, lastLevel) - 1;
  return shops_[row / levelsPerShop].levelData[row % levelsPerShop];
}

}  // namespace kolvash
