// The day-task hooks, and the mission table that is built on them.
#include "progression/day_tasks.h"

#include <gtest/gtest.h>

#include <set>

#include "drive/driver.h"
#include "progression/day_task_hooks.h"
#include "progression/interior_table.h"
#include "progression/reward_tables.h"
#include "shell/catalog.h"
#include "shell/keys.h"

namespace kolvash {
namespace {

using enum DayEvent;
using Counters = std::array<int, 3>;

Counters counters(const Store& store) {
  return {store.getInt("dayTask1"), store.getInt("dayTask2"), store.getInt("dayTask3")};
}

// Each row applies one event to counters that stand at 10, which tells adding from replacing. A
// payment of 35 coins on day 19 gives 11 and 45: one slot counts payments and the other sums
// coins. On day 23 a level start replaces the second counter with 1 and trash replaces it with 0.
// Day 91 has no rows, so nothing changes.
TEST(DayTasks, AnEventCountsByTheRowsOfItsDay) {
  struct Case {
    int day;
    DayEvent event;
    DayFacts facts;
    Counters after;
  };
  // Every counter starts at 10.
  const Case cases[] = {
      {19, Payment, {.coins = 35}, {11, 45, 10}},
      {20, PackagedOrder, {.products = {8, 9, 3}}, {10, 10, 12}},
      {16, PackagedOrder, {.character = 5, .products = {7, 1}}, {10, 11, 11}},
      {16, PackagedOrder, {.character = 4, .products = {1}}, {10, 10, 10}},
      {37, VegetableOrder, {.character = 4, .products = {0, 1, 2}}, {10, 10, 13}},
      {78, LevelWon, {.stars = 3, .allServed = true}, {11, 10, 11}},
      {78, LevelWon, {.stars = 2}, {10, 10, 10}},
      {23, LevelStart, {}, {10, 1, 10}},
      {23, Trash, {}, {10, 0, 10}},
      {39, RefillOrdered, {.station = 1}, {10, 10, 10}},
      {42, Upgrade, {.coins = 200, .gems = 2, .card = "dastgahPressFruits"}, {1, 10, 210}},
      {46, InteriorStepBought, {.card = "GoldanFruit", .itemLevel = 1}, {10, 10, 10}},
      {90, InteriorStepBought, {.itemLevels = {1, 0, 2, 1}}, {1, 10, 10}},
      {57, InteriorStepBought, {.itemLevels = {1, 0, 2, 1}}, {0, 10, 10}},
      {91, Payment, {.coins = 35}, {10, 10, 10}},
  };
  for (const Case& c : cases) {
    Store store;
    for (const int slot : {1, 2, 3}) store.setInt(keys::dayTask(slot), 10);
    countDayTask(store, c.day, c.event, c.facts);
    EXPECT_EQ(counters(store), c.after) << "day " << c.day;
  }
}

// The first counter keeps its 7 and the third goes from 0 to 2, so a spin on this day touches no
// slot but the third.
TEST(DayTasks, ASpinOnDay86AddsToItsOwnCounter) {
  Store store;
  store.setInt("dayTask1", 7);
  countDayTask(store, 86, WheelSpin);
  countDayTask(store, 86, WheelSpin);
  EXPECT_EQ(counters(store), (Counters{7, 0, 2}));
}

// Day 5 counts different cards: chips twice is still 1, keyk makes 2 and adas 3, where the counter
// stops. Day 3 wants one card repeated, so its counter follows the highest count of a single card:
// chips, keyk, chips gives 1, 1, 2.
TEST(DayTasks, CardsAreCountedThroughTheStoredList) {
  Store store;
  const auto upgrade = [&](int day, std::string_view card) {
    countDayTask(store, day, Upgrade, {.cardTitle = card});
    return store.getInt("dayTask2");
  };
  // Neither entry is usable, one being a number and the other having a number for its name. Both
  // must be dropped without stopping the count, as the list read back below shows.
  store.setString(keys::upgradeProductList, R"({"upgradeDayList":[7,{"name":1}])");
  EXPECT_EQ(upgrade(5, "chips"), 1);
  EXPECT_EQ(upgrade(5, "chips"), 1);
  EXPECT_EQ(store.getString(keys::upgradeProductList),
            R"({"upgradeDayList":[{"name":"chips","countUpgrade":2}]})");
  EXPECT_EQ(upgrade(5, "keyk"), 2);
  EXPECT_EQ(upgrade(5, "adas"), 3);
  EXPECT_EQ(upgrade(5, "pofak"), 3);
  EXPECT_EQ(store.getString(keys::upgradeProductList), "{}");

  // The counter still holds the 3 from day 5, which would hide the first results of day 3.
  store.deleteKey("dayTask2");
  EXPECT_EQ(upgrade(3, "chips"), 1);
  EXPECT_EQ(upgrade(3, "keyk"), 1);
  EXPECT_EQ(upgrade(3, "chips"), 2);
  EXPECT_EQ(upgrade(3, "adas"), 2);
}

/// Everything that can happen in a shop's month, with the goods that are open by level `level`.
std::vector<std::pair<DayEvent, DayFacts>> deedsIn(const ShopInfo& shop, int level) {
  std::vector<std::pair<DayEvent, DayFacts>> deeds;
  for (const DayEvent event : {Launch, LevelStart, Payment, Tip, LevelWon, LevelLost, Trash, Mop, LivesBought,
                               WheelSpin, WheelVideo, DayChecked}) {
    // The facts are generous, with three stars and all customers served, so that a condition on
    // the result of a level can be met. Only the shop with index 2 counts as the boutique.
    deeds.push_back({event, {.coins = 20, .stars = 3, .allServed = true, .boutique = shop.index == 2}});
  }
  // Indexed by the shop's index, so the order of the lists must stay that of the shops.
  const std::vector<DayEvent> shopsOwn[] = {{PackagedRefilled, InteriorBought, InteriorBuilt},
                                            {FruitCustomerDone, FruitShopRefilled},
                                            {BoutiqueOpened}};
  for (const DayEvent event : shopsOwn[shop.index]) deeds.push_back({event, {}});
  constexpr std::string_view fruitItems[] = {"TabloNeonFruit", "TabloFruit", "SayebanFruit", "GoldanFruit"};
  for (int id = 1; id <= 4 && shop.index > 0; ++id) {
    // Index 1 names its items by card, while index 2 gives an empty card and leaves the id to tell
    // them apart.
    deeds.push_back({InteriorStepBought, {.card = shop.index == 1 ? fruitItems[id - 1] : "", .itemId = id}});
  }

  // Indexed by the numeric value of the station's kind, so a new or moved kind needs the same
  // change here.
  constexpr DayEvent sales[] = {ProteinLine, PackagedOrder, FruitLine, VegetableOrder, ShoeLine, ClothesLine};
  for (const int side : {0, 1}) {
    const StationInfo& station = shop.stations[side];
    const int kind = static_cast<int>(station.kind);
    deeds.push_back({RefillOrdered, {.station = side}});
    for (const Upgradable* gear : {&station.machine, &station.crate})
      deeds.push_back({Upgrade, {.card = gear->name, .cardTitle = gear->title}});
    for (int i = 0; i < std::ssize(station.products); ++i) {
      const Upgradable& product = station.products[i];
      // Goods that open later are left out; a task that needs them then finds no deed and fails
      // the test.
      if (product.levelUnlock > level) continue;
      for (const Price price : product.prices) {
        deeds.push_back({Upgrade,
                         {.coins = price.coin,
                          .gems = price.gem,
                          .card = product.name,
                          .cardTitle = product.title,
                          .category = kind + 3}});
      }
      for (const int character : {0, 1, 4}) {
        deeds.push_back({sales[kind], {.character = character, .products = {i}}});
        deeds.push_back({CustomerServed, {.character = character}});
      }
    }
  }
  return deeds;
}

// For each day, the slots that the hooks feed must be exactly those that the tasks read, and each
// task needs a single kind of deed that completes it by repetition. A hook without a task fails as
// surely as a task without a hook.
TEST(Missions, EveryFedSlotHasATaskThatItsDaysShopCanComplete) {
  Driver d;
  const auto series = readMissions(d.game());
  for (int day = 1; day <= lastMissionDay; ++day) {
    std::set<std::string> fed, asked;
    for (const DayTaskHook& hook : dayTaskHooks()) {
      if (std::ranges::count(hook.days, day)) fed.insert(keys::dayTask(hook.slot));
    }
    // Even a player who wins only one level a day has the goods that the day asks for.
    const auto deeds = deedsIn(d.game().service<Catalog>().shopOfLevel(day), day);
    for (const DayTask& task : series[day - 1].dayTasks) {
      asked.insert(task.playerPrefsName);
      Store store;
      // The bought and built deeds name no item, so the store itself has to show saat at level 1
      // and goldan under construction.
      store.setInt("saat", 1);
      store.setInt("goldanChorno", 1);
      // A false from countDayTask ends the attempt with this deed, since repeating it would be no
      // use. The limit bounds the goals that can be reached: payments of 20 coins sum to at most
      // 2400 in 120 rounds. The store is shared by the deeds tried for one task, so what an
      // earlier deed counted stays in it.
      const auto reachedBy = [&](const auto& deed) {
        for (int times = 0; times < 120; ++times) {
          if (!countDayTask(store, day, deed.first, deed.second)) return false;
          if (task.state(store) == Goal::State::Complete) return true;
        }
        return false;
      };
      EXPECT_TRUE(std::ranges::any_of(deeds, reachedBy)) << "day " << day << ": " << task.title;
    }
    EXPECT_EQ(asked, fed) << "day " << day;
  }
}

// The day's check looks each of them up, so a name that the tables don't know would stop it.
TEST(Missions, WhatATaskAsksToBuyIsInTheTables) {
  Driver d;
  std::set<std::string> items;
  for (const int shop : {0, 1, 2}) {
    for (const InteriorInfo& item : d.game().service<InteriorTable>().items(shop)) items.insert(item.name);
  }
  int named = 0;
  for (const DayTaskHook& hook : dayTaskHooks()) {
    const DayTaskWish& wish = hook.when.wish;
    // Counts the hooks that carry a wish, so that the test can't pass merely because no hook names
    // anything.
    named += wish.kind != DayTaskWish::Kind::None;
    if (wish.kind == DayTaskWish::Kind::Upgrade) {
      EXPECT_NO_THROW(d.game().service<Catalog>().named(wish.name));
    }
    if (wish.kind == DayTaskWish::Kind::FirstStep) {
      EXPECT_TRUE(items.contains(wish.name)) << wish.name;
    }
  }
  EXPECT_GT(named, 0);
}

}  // namespace
}  // namespace kolvash
