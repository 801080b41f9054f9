#include "progression/upgrade_day_list.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "shell/keys.h"

namespace kolvash {

using Json = nlohmann::ordered_json;

UpgradeDayList::UpgradeDayList(Store& store) : store_(store) {
  Json stored = Json::parse(store.getString(keys::upgradeProductList, "{}"), nullptr, false);
  if (!stored.is_object()) return;
  for (Json& entry : stored["upgradeDayList"]) {
    if (!entry.is_object() || !entry["name"].is_string() || !entry["countUpgrade"].is_number_integer())
      continue;
    upgradeDayList_.push_back({entry["name"], std::clamp(entry["countUpgrade"].get<int>(), 1, 9999)});
  }
}

int UpgradeDayList::note(std::string_view card) {
  const auto entry = std::ranges::find(upgradeDayList_, card, &UpgradeDay::name);
  if (entry != upgradeDayList_.end()) return ++entry->countUpgrade;
  upgradeDayList_.push_back({std::string(card), 1});
  return 1;
}

void UpgradeDayList::save(bool missionDone) const {
  Json stored = Json::object();
  if (!missionDone) {
    for (const UpgradeDay& entry : upgradeDayList_) {
      stored["upgradeDayList"].push_back({{"name", entry.name}, {"countUpgrade", entry.countUpgrade}});
    }
  }
  store_.setString(keys::upgradeProductList, stored.dump());
}

}  // namespace kolvash
