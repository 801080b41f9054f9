/*
 * Turns game events into stored progress for the missions. countDayTask picks the hooks that match
 * the event and the day; run tests a hook's own conditions and then applies its effect to the one
 * counter that its slot names. The card effects also keep a list of upgraded cards in the store,
 * so their progress builds up over several calls. Achievements are separate counters, raised
 * without a look at the day.
 */
#include "progression/day_tasks.h"

#include <algorithm>

#include "progression/day_task_hooks.h"
#include "progression/upgrade_day_list.h"
#include "shell/keys.h"

namespace kolvash {
namespace {

// From an empty list, cards A, B, A give 1, 1, 2. At 2 the task is over and later cards are not
// noted.
void countSameCard(Store& store, const std::string& key, const DayFacts& facts) {
  if (store.getInt(key) == 2) return;
  UpgradeDayList list(store, facts.log);
  const bool again = list.note(facts.cardTitle) > 1;
  store.setInt(key, again ? 2 : 1);
  list.save(again);
}

void countDistinctCards(Store& store, const std::string& key, const DayFacts& facts, int target) {
  if (store.getInt(key) == target) return;
  UpgradeDayList list(store, facts.log);
  const bool isNew = list.note(facts.cardTitle) == 1;
  // Entries left from an earlier day count too, and may already be more than the target.
  const bool done = list.size() >= target;
  // Capped, so that the early return above can match the target: three leftover entries with a
  // target of 2 store 2, not 3.
  if (isNew || done) store.setInt(key, std::min(list.size(), target));
  list.save(done);
}

int interiorItemsBegun(const Store& store, const DayFacts& facts) {
  int count = 0;
  for (const keys::Key item : keys::hypermarketItems) {
    // The two tests are joined, so an item at level 1 that is building again adds one, not two.
    count += store.getInt(item) != 0 || store.getInt(keys::building(item)) == 1;
    facts.log("count: " + std::to_string(count));
  }
  return count;
}

void run(const DayTaskHook& hook, Store& store, const DayFacts& facts) {
  // Repeats count: products 3, 3, 5 against a hook for 3 give 2. A hook without a list counts
  // every product.
  const auto products = std::ranges::count_if(facts.products, [&](int product) {
    return hook.products.empty() || std::ranges::count(hook.products, product) > 0;
  });
  if ((hook.when.test && !hook.when.test(facts)) || (!hook.products.empty() && products == 0)) return;

  const std::string key = keys::dayTask(hook.slot);
  switch (hook.effect) {
    using enum DayTaskHook::Effect;
    case AddOne: store.addInt(key, 1); break;
    case AddCoins: store.addInt(key, facts.coins); break;
    case AddGems: store.addInt(key, facts.gems); break;
    case AddProducts: store.addInt(key, products); break;
    case SetOne: store.setInt(key, 1); break;
    case SetZero: store.setInt(key, 0); break;
    case SameCard: countSameCard(store, key, facts); break;
    case TwoCards: countDistinctCards(store, key, facts, 2); break;
    case ThreeCards: countDistinctCards(store, key, facts, 3); break;
    case CountInterior: store.setInt(key, interiorItemsBegun(store, facts)); break;
  }
}

}  // namespace

int missionDay(const Store& store) { return store.getInt(keys::dailyAchvDay, 1); }

bool countDayTask(Store& store, int day, DayEvent event, const DayFacts& facts) {
  bool concerned = false;
  for (const DayTaskHook& hook : dayTaskHooks()) {
    if (hook.event != event || std::ranges::count(hook.days, day) == 0) continue;
    // Set before the hook's conditions are tested, so true doesn't mean that a counter moved.
    concerned = true;
    run(hook, store, facts);
  }
  return concerned;
}

bool countDayTask(Store& store, DayEvent event, const DayFacts& facts) {
  return countDayTask(store, missionDay(store), event, facts);
}

void raiseAchievement(Store& store, int number, int amount) { store.addInt(keys::mainAchv(number), amount); }

void raiseAchievements(Store& store, std::initializer_list<int> numbers) {
  for (const int number : numbers) raiseAchievement(store, number);
}

}  // namespace kolvash
