// The shops' goods and the level plans: what is shipped, and how a mistake in them is reported.
#include "shell/catalog.h"

#include <gmock/gmock.h>

#include <nlohmann/json.hpp>
#include <set>

#include "drive/driver.h"
#include "engine/data.h"
#include "shell/keys.h"
#include "shell/level_table.h"
#include "support/folders.h"

namespace kolvash {
namespace {

using nlohmann::json;
using testing::HasSubstr;
using testing::ThrowsMessage;

// One wrong value to put into a good table: where it goes, as a JSON pointer, what to put there,
// and a part of the message that must come back.
struct Mistake {
  const char* place;
  json value;
  const char* complaint;
};

json withMistake(const std::string& file, const Mistake& mistake) {
  json table = json::parse(contentsOf(bundledAssetDir() + "/data/" + file));
  // The file is read afresh for each mistake, so the table never holds more than one. A place just
  // past the end of a list adds to it: "/stations/0/products/10" makes an eleventh product.
  table[json::json_pointer(mistake.place)] = mistake.value;
  return table;
}

TEST(Catalog, NamesThePlaceOfAMistake) {
  for (const Mistake& mistake : {
           Mistake{"/stations/0/products/1/name", "kalbasMorgh", "products/1/name repeats"},
           {"/stations/1/products/2/unlock", 31, "stations/1/products/2/unlock is not between 1 and 30"},
           {"/stations/0/crate/capacity/2", 9, "crate/capacity/2 is not between 1 and 8"},
           {"/stations/0/machine/coin", {100}, "machine/coin must have 2 entries"},
           {"/stations/0/products/10", json::object(), "products must have 10 entries"},
       }) {
    const json table = withMistake("shops/hypermarket.json", mistake);
    EXPECT_THAT([&] { readShop({table, ""}, 0); }, ThrowsMessage<Fault>(HasSubstr(mistake.complaint)));
  }
  // The fruit shop's first level opens four goods, all that the level panel can show.
  const json table = withMistake("shops/fruit_shop.json", {"/stations/1/products/2/unlock", 31});
  EXPECT_THAT(
      [&] {
        // Read as shop 1, the fruit shop, while the mistakes above are read as shop 0.
        readShop({table, ""}, 1);
      },
      ThrowsMessage<Fault>(HasSubstr("stations/1/products/2/unlock opens more goods at one level")));
}

TEST(Catalog, StoredValuesAreBroughtIntoRange) {
  Driver d;
  const Catalog& catalog = d.game().service<Catalog>();
  const Upgradable &hotdog = catalog.named("hotdog"), &crate = catalog.named("ghafaseLebas");
  // An empty store of its own, so the first check sees an upgrade that was never bought.
  Store store;
  EXPECT_EQ(hotdog.value(store), hotdog.values[0]);
  store.setInt("hotdogLevel", 99);
  // 99 is brought down to level 3, and level 3 reads the third value, values[2].
  EXPECT_EQ(hotdog.level(store), 3);
  EXPECT_EQ(hotdog.value(store), hotdog.values[2]);
  store.setInt("hotdogIncome", -4);
  // The level is still stored as 99 here, so it is the income key that decides once it is present,
  // and a negative one falls back to the first value.
  EXPECT_EQ(hotdog.value(store), hotdog.values[0]);
  store.setInt("ghafaseLebasCount", 1000);
  EXPECT_EQ(crate.value(store), 9);
  EXPECT_EQ(catalog.shopOfLevel(91).levelBegin, 61);
}

TEST(LevelPlans, AnOrderThatCannotBeServedIsRefused) {
  Driver d;
  const ShopInfo& shop = d.game().service<Catalog>().shops()[0];
  for (const Mistake& mistake : {
           Mistake{"/0/customers/0/order/0", "gharch",
                   "customers/0/order/0 names a product that is not on sale"},
           {"/0/customers/0/order/0", "chips", "names no product of its station"},
           {"/0/customers/0/order/0", "hotdog:2", "a value that its station can't serve"},
           {"/0/customers/1/order/1", "chips", "repeats a product"},
           {"/0/customers/1/order", json::array(), "does not fit"},
           {"/0/customers/2/at", 998, "customers/2/at is not between"},
           {"/0/stars/1", 1, "stars/1 is not between"},
       }) {
    // Every place begins with "/0" because only the first plan, table[0], is read below, as level
    // 1 of the first shop.
    const json table = withMistake("levels/hypermarket.json", mistake);
    EXPECT_THAT(
        [&] {
          readLevel({table[0], ""}, shop, 1);
        },
        ThrowsMessage<Fault>(HasSubstr(mistake.complaint)));
  }
}

TEST(LevelPlans, EveryProductIsAskedForOnTheLevelThatBringsIt) {
  Driver d;
  const Catalog& catalog = d.game().service<Catalog>();
  for (int level = 1; level <= lastLevel; ++level) {
    const auto& customers = d.game().service<LevelTable>().level(level).dataCustomer;
    std::set<const Upgradable*> asked;
    // The last two customers are left out, so a product that only they ask for does not count as
    // introduced. This relies on every level having at least two customers.
    for (auto customer = customers.begin(); customer != customers.end() - 2; ++customer) {
      for (const OrdersData& line : customer->orders) {
        // Products are compared by address, so both sides must come from the same catalog. The
        // customer's orderType picks the station and the line's order picks the product in it.
        asked.insert(&catalog.shopOfLevel(level).stations[customer->orderType].products[line.order]);
      }
    }
    // A level that brings nothing new passes without a check.
    for (const Upgradable* product : catalog.newProducts(level)) {
      EXPECT_TRUE(asked.contains(product)) << product->name << " on level " << level;
    }
  }
}

TEST(LevelPlans, TheIntroductionsGetTheOrdersThatTheyTeach) {
  Driver d;
  // Writes the first order at a station as one string, each product's name followed by its value:
  // one chips and one robGoje give "chips1robGoje1". The order of the lines matters too.
  const auto firstOrder = [&](int level, int station) {
    const auto& customers = d.game().service<LevelTable>().level(level).dataCustomer;
    const StationInfo& info = d.game().service<Catalog>().shopOfLevel(level).stations[station];
    std::string text;
    // Finds the station's first customer in the plan's own order. The result is used without a
    // check, so the level must have a customer for that station.
    for (const OrdersData& line : std::ranges::find(customers, station, &DataCustomers::orderType)->orders) {
      text += info.products[line.order].name + std::to_string(line.orderValue);
    }
    return text;
  };
  EXPECT_EQ(firstOrder(1, 0), "hotdog1");
  EXPECT_EQ(firstOrder(1, 1), "chips1robGoje1");
  EXPECT_EQ(firstOrder(3, 0), "kalbasMorgh2");
  EXPECT_EQ(firstOrder(31, 1), "shahi1piazche1");
  EXPECT_EQ(firstOrder(31, 0), "kiwi2sib4");
  EXPECT_EQ(firstOrder(61, 1), "palto1");
  EXPECT_EQ(firstOrder(61, 0), "katoni12");
}

}  // namespace
}  // namespace kolvash
