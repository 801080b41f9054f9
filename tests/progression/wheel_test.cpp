// The wheel of fortune: its chances, its prizes and its three states.
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "engine/unicode.h"
#include "online/house_ads.h"
#include "progression/wheel_fortune_script.h"
#include "support/rewards.h"
#include "support/time_server.h"

namespace kolvash {
namespace {

using namespace std::chrono_literals;

// Plays one spin out to its end, prize message included, so that the next tap reaches the wheel
// again. The message is dismissed only if it is up, which lets callers use this whatever the prize
// shows.
void finishSpin(Driver& d) {
  auto& wheel = d.find<WheelFortuneScript>();
  // The start is waited for before the end. A spin that follows a video begins late, and a wheel
  // that has not begun to turn would already satisfy the second wait.
  d.waitUntil([&] { return wheel.spinning(); }, 5);
  d.waitUntil([&] { return !wheel.spinning(); }, 5.1);
  d.wait(0.4);
  if (d.visible("panelMessage")) d.tap("panelMessage/body/ok");
  d.wait(0.6);
}

// Reads the result off the screen instead of asking the script, so a wheel that grants one prize
// and stops on another is noticed. Gives −1 when no icon lines up with the pointer.
int prizeUnderThePointer(Driver& d) {
  const Vec2 tip = d.object("wheel/pointer").worldPosition();
  for (int prize = 0; prize < wheelPrizeCount; ++prize) {
    // Lining up sideways is not enough, since the bay straight across the disc can have the same
    // x. The distance to the tip tells the two apart.
    if (std::abs(d.object("prize" + std::to_string(prize) + "/icon").worldPosition().x - tip.x) < 1 &&
        distance(d.object("prize" + std::to_string(prize) + "/icon").worldPosition(), tip) < 150) {
      return prize;
    }
  }
  return -1;
}

/// How far the prize's amount leans from upright, in degrees from −180 to 180.
float leanOfAmount(Driver& d, int prize) {
  // The three rotations add up because each object turns with its parent. A disc at 200 and a bay
  // at 90 with an unturned amount give 290, which the remainder folds to −70.
  const std::string bay = "prize" + std::to_string(prize);
  return std::remainder(
      d.object("wheel/disc").rotation + d.object(bay).rotation + d.object(bay + "/amount").rotation, 360.f);
}

TEST(Wheel, TheLadderSharesOutTheHundredDraws) {
  // The draws come in pairs, the first and last of each band, so i / 2 gives both ends the same
  // prize. Draws 13 and 32 belong to prize 4, a band of 20, and the eight bands together cover 0
  // to 99 without a gap.
  const int draws[] = {0, 12, 13, 32, 33, 35, 36, 50, 51, 70, 71, 82, 83, 87, 88, 99};
  const int prizes[] = {0, 4, 3, 1, 7, 5, 2, 6};
  for (int i = 0; i < 16; ++i) EXPECT_EQ(static_cast<int>(wheelPrizeOf(draws[i])), prizes[i / 2]) << draws[i];
}

TEST(Wheel, StopsOnThePrizeThatItGrants) {
  using Changes = std::map<std::string, int>;
  // Indexed by prize number. An entry names just the holdings that change, so a prize that also
  // touched another holding would not match.
  const Changes expected[wheelPrizeCount] = {
      {{"countShokolat", 5}},
      {{"countAnam2x", 1}},
      {{"unlimitedMinutes", 30}},
      {{"countShagerdSari", 1}, {"countTahvilAuto", 1}, {"gem", 5}},
      {{"coin", 300}},
      {{"countTahvilAuto", 1}},
      {{"countShagerdSari", 1}},
      {{"gem", 8}},
  };
  Driver d;
  seedPlayer(d, 10, 2);
  const Moment start = d.now();
  // An unlimited period that is running is made longer.
  writeMoment(d.store(), keys::timeLimit, start + 20min);
  openFromMain(d, "btnWheel");
  const auto holdings = [&] {
    // Minutes are counted from the fixed start, not from the present, so time spent spinning does
    // not alter them. The first win of prize 2 takes the figure from 20 to 50, a change of 30.
    Changes all{{"unlimitedMinutes", (readMoment(d.store(), keys::timeLimit) - start) / 1min}};
    for (const char* key : {"countAnam2x", "countShagerdSari", "countTahvilAuto", "coin", "gem"}) {
      // The fallbacks stand in for keys that the store does not hold yet. With 5 for countShokolat
      // below, a first grant that stores 10 reads as a change of 5, not 10.
      all[key] = d.store().getInt(key, 3);
    }
    all["countShokolat"] = d.store().getInt("countShokolat", 5);
    return all;
  };

  std::set<int> seen;
  // Spins until each prize has come up once. The rarest has 3 draws in 100, so if the draws are
  // evenly spread, 300 spins miss it about once in ten thousand runs.
  for (int spins = 0; seen.size() < wheelPrizeCount; ++spins) {
    ASSERT_LT(spins, 300);
    // Puts the free spin back and has the script look again, or the second round would find the
    // wheel resting.
    d.store().setInt(keys::wheelChance, 1);
    d.find<WheelFortuneScript>().checkTimeWheel();
    const Changes before = holdings();
    hammer(d, "btnSpin");
    finishSpin(d);
    Changes changes;
    for (const auto& [key, value] : holdings()) {
      if (value != before.at(key)) changes[key] = value - before.at(key);
    }
    const int prize = prizeUnderThePointer(d);
    ASSERT_GE(prize, 0);
    ASSERT_EQ(changes, expected[prize]);
    // One round must count as one spin, however often the button is pressed.
    ASSERT_EQ(d.store().getInt(keys::mainAchv(15)), spins + 1);
    for (int other = 0; other < wheelPrizeCount; ++other) {
      ASSERT_LE(std::abs(leanOfAmount(d, other)), 90) << "upside down";
    }
    seen.insert(prize);
  }
}

TEST(Wheel, NoFigureStandsAloneOnItsSideWhereItReadsAsADash) {
  Driver d;
  seedPlayer(d, 10, 2);
  openFromMain(d, "btnWheel");
  for (float turn = 0; turn < 360; turn += 15) {
    d.object("wheel/disc").rotation = turn;
    // The disc was turned by hand, so frames must run before the amounts can respond to its new
    // angle.
    d.frames();
    for (int prize = 0; prize < wheelPrizeCount; ++prize) {
      const std::u32string amount = toCodePoints(d.text("prize" + std::to_string(prize) + "/amount"));
      if (amount.size() == 1 && isDigit(amount[0])) {
        // Folding by 180 treats upright and upside down alike: a lean of 170 becomes −10 and
        // passes, while 90 stays 90 and fails. Only lying on its side is refused here.
        EXPECT_LT(std::abs(std::remainder(leanOfAmount(d, prize), 180.f)), 30) << prize << " at " << turn;
      }
    }
  }
}

TEST(Wheel, UnlimitedLivesBeginNowWhenNoneRun) {
  Driver d;
  seedPlayer(d, 10, 2);
  d.load("Main");
  d.find<WheelFortuneScript>().ManageGift(WheelPrize::Lives);
  // No frame runs between the grant and this line, so the end can be compared exactly.
  EXPECT_EQ(readMoment(d.store(), keys::timeLimit), d.now() + 30min);
}

TEST(Wheel, AFreeSpinThenAVideoSpinThenRestForSixHours) {
  Driver d;
  seedPlayer(d, 10, 25);
  openFromMain(d, "btnWheel");
  EXPECT_FALSE(d.visible("nextSpin"));
  const Moment ready = d.now() + 6h;
  d.tap("btnSpin");
  finishSpin(d);
  ASSERT_TRUE(d.device().scheduled.contains(0));
  // The texts are kept as written, with Arabic yeh; the shade shows them with the Persian letters.
  const Notification& reminder = d.device().scheduled.at(0);
  EXPECT_EQ(reminder.title, "بیا تو بازی کلواش");
  EXPECT_EQ(reminder.ticker, reminder.title);
  EXPECT_EQ(reminder.message, "گردونه شانس رو بچرخون");
  // The text stops after the tens of seconds, so it fits anything from 5:59:50 to 5:59:59 and does
  // not depend on how long the spin took.
  EXPECT_TRUE(d.shows("5:59:5"));

  // A video that is closed early earns nothing, and can be tried again.
  d.tap("btnSpinVideo");
  d.wait(1);
  d.tap("panelAd/body/close");
  // Longer than finishSpin gives a wheel to stop, so a spin started by the closed video would have
  // been counted by now.
  d.wait(6);
  EXPECT_EQ(d.store().getInt(keys::mainAchv(15)), 1);
  EXPECT_EQ(d.store().getInt("dayTask2"), 0);
  d.tap("btnSpinVideo");
  finishSpin(d);
  EXPECT_EQ(d.store().getInt("dayTask2"), 1);
  EXPECT_TRUE(d.visible("btnMissions/badge"));
  EXPECT_TRUE(d.visible("resting"));

  d.restart();
  // Starts 20 seconds short of the six hours: after 15 the wheel still rests, and after 6 more the
  // rest is over.
  d.setClock(ready - 20s);
  openFromMain(d, "btnWheel");
  d.wait(15);
  EXPECT_FALSE(d.canTap("btnSpin") || d.canTap("btnSpinVideo"));
  d.wait(6);
  EXPECT_TRUE(d.canTap("btnSpin"));
  EXPECT_FALSE(d.visible("resting") || d.visible("nextSpin"));

  // The rest also passes while the game is closed.
  d.tap("btnSpin");
  finishSpin(d);
  d.restart();
  d.jumpClock(7h);
  openFromMain(d, "btnWheel");
  EXPECT_TRUE(d.canTap("btnSpin"));
  EXPECT_FALSE(d.canTap("btnSpinVideo"));
}

TEST(Wheel, TheRestFollowsTheClockWhileAdsHoldTheGameStill) {
  Driver d;
  seedPlayer(d, 10, 2);
  d.store().setInt(keys::wheelChance, 0);
  const Moment ready = d.now() + 20s;
  writeMoment(d.store(), keys::timeFreeWheel, ready);
  d.load("Main");
  for (int ad = 0; ad < 2; ++ad) {
    d.tapWhenReady("btnFullAd", 10);
    d.wait(HouseAds::duration + 0.1);
  }
  // Stops with about 2 seconds of rest left. The 0.4 seconds after the tap still fall inside it,
  // and the 2 that follow carry the clock past its end.
  d.waitUntil([&] { return d.now() >= ready - 2s; }, 30);
  d.tap("btnWheel");
  d.wait(0.4);
  EXPECT_FALSE(d.canTap("btnSpin"));
  d.wait(2);
  EXPECT_TRUE(d.canTap("btnSpin"));
}

TEST(Wheel, LeavingBeforeTheServerTellsTheTimeEarnsNoSecondFreeSpin) {
  bool silent = true;
  // The flag is captured by reference and read whenever a platform is set up, so clearing it
  // before the restart leaves the next platform its usual network.
  Driver d({.adjustPlatform = [&](Platform& platform) {
    if (silent) platform.network = std::make_unique<TimeServer>();
  }});
  seedPlayer(d, 10, 2);
  d.load("Main");
  d.find<WheelFortuneScript>().BtnWheelFree();
  d.wait(5.1);
  silent = false;
  d.restart();
  openFromMain(d, "btnWheel");
  EXPECT_FALSE(d.canTap("btnSpin"));
  EXPECT_TRUE(d.canTap("btnSpinVideo"));
}

}  // namespace
}  // namespace kolvash
