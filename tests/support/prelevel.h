// A taught player with money to spend, on the way into a level.
#pragma once

#include <gmock/gmock.h>

#include "drive/driver.h"
#include "shell/catalog.h"
#include "support/tutorials.h"

namespace kolvash {

class PreLevelTest : public testing::Test {
protected:
  static constexpr int coins = 9000, gems = 100;

  PreLevelTest() {
    markTutorialsSeen(d.store());
    set("coin", coins);
    set("gem", gems);
  }

  int get(std::string_view key) { return d.store().getInt(key); }
  void set(std::string_view key, int value) { d.store().setInt(key, value); }

  /// The upgrade screen before the newest level.
  void openUpgrades(int level) {
    set("maxLevel", level);
    set("nowLevel", level);
    d.load(scenes::preLevel[(level - 1) / levelsPerShop].name);
  }
  void openInterior(int level) {
    openUpgrades(level);
    d.tap("btnNext");
  }
  /// Starts the item's next build.
  void build(const std::string& item) {
    d.tap(item + "/card");
    d.tapWhenReady(item + "/card/btnBuy");
    d.tapWhenReady("price/btnUpgrade");
  }
  void waitForScene(std::string_view name) {
    d.waitUntil([&] { return d.scene() == name; });
  }

  Driver d;
};

}  // namespace kolvash
