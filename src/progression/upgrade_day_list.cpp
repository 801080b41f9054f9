/*
 * Reads the list from the store once, when constructed, and counts upgrades in memory from then
 * on. Nothing that is counted reaches the store until save is called.
 */
#include "progression/upgrade_day_list.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "shell/keys.h"

namespace kolvash {

using Json = nlohmann::ordered_json;

UpgradeDayList::UpgradeDayList(Store& store, Log log) : store_(store), log_(std::move(log)) {
  const std::string text = store.getString(keys::upgradeProductList, "{}");
  log_("json:" + text);
  Json stored = Json::parse(text, nullptr, false);
  if (!stored.is_object()) return;
  // A missing list becomes null here and the loop runs zero times. The entry's type is tested
  // before its fields, since indexing a non-object by name throws.
  for (Json& entry : stored["upgradeDayList"]) {
    if (!entry.is_object() || !entry["name"].is_string() || !entry["countUpgrade"].is_number_integer())
      continue;
    upgradeDayList_.push_back({entry["name"], std::clamp(entry["countUpgrade"].get<int>(), 1, 9999)});
  }
}

int UpgradeDayList::note(std::string_view card) {
  const auto entry = std::ranges::find(upgradeDayList_, card, &UpgradeDay::name);
  const bool known = entry != upgradeDayList_.end();
  log_((known ? "update item :" : "new item :") + std::string(card));
  if (known) return ++entry->countUpgrade;
  upgradeDayList_.push_back({std::string(card), 1});
  return 1;
}

void UpgradeDayList::save(bool missionDone) const {
  Json stored = Json::object();
  if (missionDone) {
    log_("Upgrade task Done");
  } else {
    for (const UpgradeDay& entry : upgradeDayList_) {
      // The first push turns the absent member into an array, so an empty list is stored as "{}",
      // the same as after a completed mission.
      stored["upgradeDayList"].push_back({{"name", entry.name}, {"countUpgrade", entry.countUpgrade}});
    }
  }
  store_.setString(keys::upgradeProductList, stored.dump());
}

}  // namespace kolvash
