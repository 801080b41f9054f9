// A player past the tutorials, with what the tests of lives and assistants set and read.
#pragma once

#include <gmock/gmock.h>

#include "drive/driver.h"
#include "progression/life_controller.h"
#include "shell/moment.h"
#include "support/tutorials.h"

namespace kolvash {

class Lives : public testing::Test {
protected:
  explicit Lives(DriverOptions options = {}) : d(std::move(options)) {
    markTutorialsSeen(d.store());
    d.store().setInt(keys::nowLevel, 2);
    d.store().setInt(keys::maxLevel, 2);
  }

  /// The assistants grant 3, 4, 5 and 5 lives.
  void have(int assistant, int lives, std::chrono::seconds nextLifeIn = std::chrono::minutes(10)) {
    d.store().setInt(keys::assistantId, assistant);
    d.store().setInt(keys::life, lives);
    writeMoment(d.store(), keys::timeLife, d.now() + nextLifeIn);
  }
  void own(int coins, int gems) {
    d.store().setInt(keys::coin, coins);
    d.store().setInt(keys::gem, gems);
  }
  void openMain() {
    d.load("Main");
    d.wait(1.5);
  }
  void tap(std::string_view path) {
    d.tapWhenReady(path);
    d.wait(0.6);
  }

  int stored(keys::Key key) { return d.store().getInt(key, -1); }
  long long secondsToNextLife() { return (readMoment(d.store(), keys::timeLife) - d.now()).count(); }
  long long secondsToNotification() { return d.device().scheduled.at(5).delay.count(); }
  /// From the first slot on: a full heart "#", one that is filling "+", an empty one "o", none ".".
  std::string hearts(const std::string& display = "btnHearts") {
    std::string picture;
    for (int i = 0; i < heartSlots; ++i) {
      const std::string slot = display + "/heart/slot" + std::to_string(i);
      picture += d.visible(slot + "/clock")             ? '+'
                 : d.visible(slot + "/pictures/full")   ? '#'
                 : d.visible(slot + "/pictures/socket") ? 'o'
                                                        : '.';
    }
    return picture;
  }

  Driver d;
};

}  // namespace kolvash
