/*
 * Reads the three shop files once, when the catalogue is constructed, and answers lookups from
 * memory afterwards. A `ShopReader` checks counts, ranges and names while it fills a shop, so the
 * lookups can index without checking again. Upgrade levels and values are read from the store at
 * each call and clamped, so a stray stored number can't leave the range of the file.
 */
#include "shell/catalog.h"

#include <algorithm>
#include <map>
#include <set>

#include "engine/data.h"
#include "engine/game.h"
#include "shell/keys.h"

namespace kolvash {
namespace {

constexpr std::string_view shopIds[] = {"hypermarket", "fruit_shop", "boutique"};
/// By station kind. The rules and the daily missions tell products apart by their index.
constexpr std::size_t productCounts[] = {10, 17, 10, 12, 12, 7};
/// By station kind: the most that its shelves have room for.
constexpr int largestCapacities[] = {8, 8, 8, 5, 9, 9};

// Callers copy the entries into fixed slots or match them by index, so a list of another length is
// rejected here.
std::vector<DataNode> exactly(std::size_t count, const DataNode& list) {
  std::vector<DataNode> items = list.items();
  if (items.size() != count) list.reject("must have " + std::to_string(count) + " entries");
  return items;
}

// One reader serves both stations of a shop, so repeated names and the goods opened per level are
// checked across the pair.
class ShopReader {
public:
  explicit ShopReader(int levelBegin) : levelBegin_(levelBegin) {}

  StationInfo station(const DataNode& node, StationKind kind) {
    const auto row = static_cast<std::size_t>(kind);
    StationInfo station{kind, node["title"].text()};
    for (const DataNode& entry : exactly(productCounts[row], node["products"])) {
      Upgradable& product = station.products.emplace_back(card(entry, "income", 9999, keys::income));
      // A level's count starts at 0, so its fifth product is the one rejected. Machines and crates
      // don't count.
      if (++opened_[product.levelUnlock] > mostNewGoods) {
        entry["unlock"].reject("opens more goods at one level than the level panel can announce (" +
                               std::to_string(mostNewGoods) + ")");
      }
      if (kind != StationKind::Shoes) continue;
      for (const DataNode& size : exactly(3, entry["sizes"])) product.sizes.push_back(size.integer(1, 99));
    }
    station.machine = card(node["machine"], "seconds", 60, keys::time);
    station.crate = card(node["crate"], "capacity", largestCapacities[row], keys::count);
    return station;
  }

private:
  // `valuesField` names the list that holds this card's values, and `valueKey` builds the store
  // key for them. The unlock level must lie within the shop's own levels: 31 to 60 for a shop that
  // begins at 31.
  Upgradable card(const DataNode& node, std::string_view valuesField, int largest,
                  std::string (*valueKey)(keys::Key)) {
    Upgradable card{node["name"].text(), node["title"].text(),
                    node["unlock"].integer(levelBegin_, levelBegin_ + levelsPerShop - 1)};
    // The name is the base of the store keys, so two cards with one name would share their
    // upgrades.
    if (!names_.insert(card.name).second) node["name"].reject("repeats an earlier name");
    card.valueKey = valueKey(card.name);
    const auto values = exactly(card.values.size(), node[valuesField]);
    for (std::size_t i = 0; i < values.size(); ++i) card.values[i] = values[i].integer(1, largest);
    const auto coins = exactly(card.prices.size(), node["coin"]);
    const auto gems = exactly(card.prices.size(), node["gem"]);
    for (std::size_t i = 0; i < coins.size(); ++i) {
      card.prices[i] = {coins[i].integer(0, 999999), gems[i].integer(0, 999)};
    }
    return card;
  }

  int levelBegin_;
  std::set<std::string> names_;
  /// Products by the level that opens them, over both stations.
  std::map<int, int> opened_;
};

}  // namespace

int Upgradable::level(const Store& store) const {
  return std::clamp(store.getInt(keys::level(name), 1), 1, topUpgradeLevel);
}

// The bounds are the least and the greatest value, not the first and the last, so values may rise
// or fall with the level. With {10, 8, 6} at level 2, nothing stored gives 8 and a stored 20 gives
// 10.
int Upgradable::value(const Store& store) const {
  const auto [least, most] = std::ranges::minmax(values);
  return std::clamp(store.getInt(valueKey, values[level(store) - 1]), least, most);
}

// In a shop that begins at 31, level 35 gives row 4, and level 70 counts as 60 and gives row 29.
int ShopInfo::levelIndex(int level) const {
  return std::clamp(level, levelBegin, levelBegin + levelsPerShop - 1) - levelBegin;
}

ShopInfo readShop(const DataNode& file, int index) {
  ShopInfo shop{index, scenes::shops[index], std::string(shopIds[index]), file["title"].text(),
                1 + index * levelsPerShop};
  const DataNode bonus = file["bonusKeys"];
  shop.strAddCustomer = bonus["customers"].text();
  shop.strAddTime = bonus["patience"].text();
  shop.strAddTipAmount = bonus["tip"].text();

  ShopReader reader(shop.levelBegin);
  const auto stations = exactly(shop.stations.size(), file["stations"]);
  // Shop 1 gets kinds 2 and 3, Fruit and Vegetables. `Catalog::station` reverses this with a
  // division and a remainder by 2, so the order of the enum must match the shops.
  for (int i = 0; i < 2; ++i) shop.stations[i] = reader.station(stations[i], StationKind(2 * index + i));
  return shop;
}

Catalog::Catalog(Game& game) {
  for (int i = 0; i < 3; ++i)
    shops_[i] = readShop(game.data("shops/" + std::string(shopIds[i]) + ".json"), i);
}

const ShopInfo& Catalog::shopOfLevel(int level) const {
  // Levels count from 1, hence the subtraction: level 30 still falls in shop 0 and level 31 in
  // shop 1.
  return shops_[(std::clamp(level, 1, lastLevel) - 1) / levelsPerShop];
}

const StationInfo& Catalog::station(StationKind kind) const {
  const auto row = static_cast<std::size_t>(kind);
  return shops_[row / 2].stations[row % 2];
}

const Upgradable& Catalog::named(std::string_view name) const {
  for (const ShopInfo& shop : shops_) {
    for (const StationInfo& station : shop.stations) {
      if (station.machine.name == name) return station.machine;
      if (station.crate.name == name) return station.crate;
      const auto product = std::ranges::find(station.products, name, &Upgradable::name);
      if (product != station.products.end()) return *product;
    }
  }
  throw Fault("the catalogue has no \"" + std::string(name) + "\"");
}

std::vector<const Upgradable*> Catalog::newProducts(int level) const {
  std::vector<const Upgradable*> found;
  for (const StationInfo& station : shopOfLevel(level).stations) {
    for (const Upgradable& product : station.products) {
      if (product.levelUnlock == level) found.push_back(&product);
    }
  }
  return found;
}

}  // namespace kolvash
