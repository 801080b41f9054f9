// A player at the main scene's rewards.
#pragma once

#include "drive/driver.h"
#include "shell/keys.h"
#include "shell/moment.h"
#include "support/tutorials.h"

namespace kolvash {

/// Past the tutorials, with 1000 coins and 100 gems, on a mission day that lasts another 24 hours.
inline void seedPlayer(Driver& d, int maxLevel, int missionDay) {
  markTutorialsSeen(d.store());
  d.store().setInt(keys::coin, 1000);
  d.store().setInt(keys::gem, 100);
  d.store().setInt(keys::nowLevel, maxLevel);
  d.store().setInt(keys::maxLevel, maxLevel);
  d.store().setInt(keys::dailyAchvDay, missionDay);
  writeMoment(d.store(), keys::dailyAchvTime, d.now() + std::chrono::days(1));
  writeMoment(d.store(), keys::loginTime, d.now());
}

/// Loads the main scene, taps one of its buttons and lets the panel settle.
inline void openFromMain(Driver& d, std::string_view button) {
  d.load("Main");
  d.tapWhenReady(button);
  d.wait(0.4);
}

/// Three taps on one spot, as fast as frames allow.
inline void hammer(Driver& d, std::string_view path) {
  const Vec2 spot = d.object(path).worldPosition();
  d.tap(path);
  d.tap(spot);
  d.tap(spot);
}

inline std::pair<int, int> balances(Driver& d) {
  return {d.store().getInt(keys::coin), d.store().getInt(keys::gem)};
}

}  // namespace kolvash
