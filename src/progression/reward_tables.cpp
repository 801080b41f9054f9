#include "progression/reward_tables.h"

#include <algorithm>

#include "engine/data.h"
#include "engine/game.h"
#include "progression/day_tasks.h"
#include "shell/keys.h"

namespace kolvash {
namespace {

constexpr int largest = 999999;

Goal readGoal(const DataNode& node, std::string counterKey, std::string collectedKey) {
  return {node["title"].text(),
          std::move(counterKey),
          std::move(collectedKey),
          node["max"].integer(1, largest),
          node["coin"].integer(0, largest),
          node["gem"].integer(0, largest)};
}

}  // namespace

Goal::State Goal::state(const Store& store) const {
  if (store.getInt(collectedKey) == 1) return State::Collected;
  return store.getInt(playerPrefsName) >= max ? State::Complete : State::Open;
}

bool anyComplete(const std::vector<Goal>& goals, const Store& store) {
  return std::ranges::any_of(goals,
                             [&](const Goal& goal) { return goal.state(store) == Goal::State::Complete; });
}

std::vector<DailyAchivments> readMissions(Game& game) {
  const DataNode file = game.data("missions.json");
  std::vector<DailyAchivments> series;
  for (int day = 1; day <= lastMissionDay; ++day) {
    const DataNode node = file.item(day - 1);
    DailyAchivments entry{keys::dayBonus(node["day"].integer(day, day)),
                          {},
                          node["coin"].integer(0, largest),
                          node["gem"].integer(0, largest)};
    int slot = 0;
    for (const DataNode& task : node["tasks"].items()) {
      slot = task["slot"].integer(slot + 1, 3);
      entry.dayTasks.push_back(readGoal(task, keys::dayTask(slot), keys::collected(keys::dayTask(slot))));
    }
    if (slot == 0) node["tasks"].reject("is empty");
    series.push_back(std::move(entry));
  }
  return series;
}

std::vector<Achivment> readAchievements(Game& game) {
  std::vector<Achivment> all;
  for (const DataNode& node : game.data("achievements.json").items()) {
    const int next = static_cast<int>(all.size()) + 1;
    const int id = node["id"].integer(next, next);
    all.push_back(readGoal(node, keys::mainAchv(id), keys::mainAchvGet(id)));
  }
  return all;
}

std::vector<Gift> readFinishGifts(Game& game) {
  std::vector<Gift> gifts;
  for (const DataNode& node : game.data("finish_gifts.json").items()) {
    const std::string currency = node["currency"].text();
    if (currency != "coin" && currency != "gem") node["currency"].reject("is neither coin nor gem");
    gifts.push_back({currency == "coin", node["value"].integer(1, largest), node["chance"].integer(0, 100)});
  }
  return gifts;
}

}  // namespace kolvash
