// The stored list of the cards upgraded towards a daily mission that counts cards.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/store.h"

namespace kolvash {

class UpgradeDayList {
public:
  using Log = std::function<void(const std::string&)>;

  /// Whatever can't be read of the stored list is left out.
  UpgradeDayList(Store& store, Log log);

  /// Counts an upgrade of the card and returns how many it has had.
  int note(std::string_view card);
  int size() const { return static_cast<int>(upgradeDayList_.size()); }
  /// A completed mission leaves the list empty for the next one.
  void save(bool missionDone) const;

private:
  struct UpgradeDay {
    std::string name;
    int countUpgrade;
  };

  Store& store_;
  Log log_;
  std::vector<UpgradeDay> upgradeDayList_;
};

}  // namespace kolvash
