// What a device clock that is set forward and back again, or that differs from the server's, does to the
// waits and the play time.
#include <gtest/gtest.h>

#include <functional>

#include "progression/wheel_fortune_script.h"
#include "support/prelevel.h"
#include "support/rewards.h"
#include "support/time_server.h"

namespace kolvash {
namespace {

using namespace std::chrono_literals;

/// "1:02:03" or "02:03" as seconds.
long long secondsShown(const std::string& clock) {
  long long total = 0;
  std::size_t from = 0;
  for (std::size_t colon; (colon = clock.find(':', from)) != std::string::npos; from = colon + 1) {
    total = (total + std::stoll(clock.substr(from, colon - from))) * 60;
  }
  return total + std::stoll(clock.substr(from));
}

class ClockSetBack : public PreLevelTest {
protected:
  ClockSetBack() {
    seedPlayer(d, 10, 2);
    set("coin", coins);
    d.setClock(ahead);
  }
  /// A new launch with the device clock at `moment`.
  void launchAt(Moment moment) {
    d.restart();
    d.setClock(moment);
  }

  const Moment back = d.now(), ahead = back + 5 * 24h * 365;
};

TEST_F(ClockSetBack, EveryWaitIsAtMostItsIntervalAndRunsDownFromThere) {
  struct Case {
    const char* what;
    std::chrono::seconds interval;
    /// Run with the clock years ahead, so that a moment is stored.
    std::function<void()> store;
    /// The wait that the game shows.
    std::function<long long()> shown;
  };
  const Case cases[] = {
      {"the free spin", 6h,
       [&] {
         openFromMain(d, "btnWheel");
         d.tap("btnSpin");
         d.waitUntil([&] { return d.visible("btnWheel/nextSpin"); }, 10);
       },
       [&] {
         d.load("Main");
         return secondsShown(d.text("btnWheel/nextSpin/time"));
       }},
      {"unlimited lives", 30min,
       [&] {
         d.load("Main");
         d.find<WheelFortuneScript>().ManageGift(WheelPrize::Lives);
         d.wait(1);
       },
       [&] {
         d.load("Main");
         return secondsShown(d.text("btnHearts/heartLimit/time"));
       }},
      {"the next life", 20min,
       [&] {
         set("life", 3);
         d.load("Hypermarket");
       },
       [&] {
         d.load("Main");
         return secondsShown(d.text("btnHearts/heart/slot2/clock/time"));
       }},
      {"an interior build", 1h,
       [&] {
         openInterior(3);
         build("kolerGazi");
       },
       [&] {
         openInterior(3);
         return secondsShown(d.text("kolerGazi/timer/strip/time"));
       }},
  };
  const Store seeded = d.store();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    d.store() = seeded;
    launchAt(ahead);
    c.store();
    launchAt(back);
    EXPECT_LE(c.shown(), c.interval.count());
    EXPECT_GE(c.shown(), c.interval.count() - 5);
    // The wait is kept, and doesn't begin again at every look.
    launchAt(back + c.interval / 2);
    EXPECT_NEAR(c.shown(), c.interval.count() / 2, 5);
  }
}

TEST_F(ClockSetBack, UnlimitedLivesEndAndTheFreeSpinComesBack) {
  d.load("Main");
  d.find<WheelFortuneScript>().ManageGift(WheelPrize::Lives);
  d.wait(1);
  set("life", 3);
  launchAt(back);
  d.load("Main");
  launchAt(back + 31min);
  d.load("Hypermarket");
  EXPECT_EQ(get("life"), 2);

  launchAt(ahead);
  openFromMain(d, "btnWheel");
  d.tap("btnSpin");
  d.waitUntil([&] { return d.visible("btnWheel/nextSpin"); }, 10);
  launchAt(back);
  d.load("Main");
  launchAt(back + 6h + 1s);
  openFromMain(d, "btnWheel");
  EXPECT_TRUE(d.canTap("btnSpin"));
}

TEST_F(ClockSetBack, TheMissionsAndTheDaysInARowMoveOnADayAfterTheClockCameBack) {
  const auto launch = [&](Moment at) {
    launchAt(at);
    d.start();
    d.waitUntil([&] { return d.scene() == "Main"; });
    d.wait(1);
  };
  const auto days = [&] { return std::pair(get("dailyAchvDay"), get("mainAchv26")); };
  launch(ahead);
  launch(ahead + 25h);
  const auto before = days();
  ASSERT_EQ(before, std::pair(4, 1));

  for (const auto later : {0h, 23h}) {
    launch(back + later);
    EXPECT_EQ(days(), before);
    EXPECT_EQ(get("changeWheater"), 0);
  }
  launch(back + 25h);
  EXPECT_EQ(days(), std::pair(5, 2));
  EXPECT_EQ(get("changeWheater"), 1);
}

/// A device that sleeps, or a game that is stopped, with a scene open: the time counts when it wakes.
class Asleep : public PreLevelTest {
protected:
  Asleep() { seedPlayer(d, 10, 2); }
};

TEST_F(Asleep, EveryWaitThatFollowsTheClockCountsTheTimeAsleep) {
  struct Case {
    const char* what;
    /// Opens the scene with the wait running.
    std::function<void()> begin;
    std::chrono::seconds slept;
    std::function<bool()> over;
  };
  const Case cases[] = {
      {"the next life",
       [&] {
         set("life", 1);
         writeMoment(d.store(), keys::timeLife, d.now() + 10min);
         d.load("Main");
       },
       11min,
       [&] { return get("life") == 2 && secondsShown(d.text("btnHearts/heart/slot2/clock/time")) > 1000; }},
      {"unlimited lives",
       [&] {
         d.load("Main");
         d.find<WheelFortuneScript>().ManageGift(WheelPrize::Lives);
         d.wait(1);
       },
       31min, [&] { return !d.visible("btnHearts/heartLimit"); }},
      {"the free spin",
       [&] {
         openFromMain(d, "btnWheel");
         d.tap("btnSpin");
         d.waitUntil([&] { return d.visible("btnWheel/nextSpin"); }, 10);
       },
       6h + 1min, [&] { return !d.visible("btnWheel/nextSpin"); }},
      {"an interior build",
       [&] {
         openInterior(3);
         build("kolerGazi");
       },
       1h + 1min, [&] { return get("kolerGazi") == 1; }},
  };
  const Store seeded = d.store();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    d.store() = seeded;
    d.restart();
    c.begin();
    ASSERT_FALSE(c.over());
    d.sleep(c.slept);
    d.wait(2);
    EXPECT_TRUE(c.over());
  }
}

TEST_F(Asleep, PlayWithoutALifeIsRefusedOnceTheUnlimitedLivesEndedInTheSleep) {
  set("life", 0);
  writeMoment(d.store(), keys::timeLife, d.now() + 15min);
  writeMoment(d.store(), keys::timeLimit, d.now() + 10min);
  openInterior(3);
  d.wait(1);
  d.sleep(11min);
  d.tap("btnPlay");
  d.wait(1);
  EXPECT_TRUE(d.visible("panelHeart"));
  EXPECT_EQ(d.scene(), scenes::preLevel[0].name);
}

/// A player whose device clock differs from the time server's, which answers whenever the test sets its time.
class AgainstTheServer : public testing::Test {
protected:
  AgainstTheServer() { seedPlayer(d, 10, 2); }
  TimeServer& server() { return static_cast<TimeServer&>(d.game().network()); }

  Driver d{{.adjustPlatform = [](Platform& platform) { platform.network = std::make_unique<TimeServer>(); }}};
};

TEST_F(AgainstTheServer, BothPrizesOfUnlimitedLivesOutliveAnAnswerThatCameTooLate) {
  // The device is two hours behind the server. The free spin's prize is told the server's time, and the video
  // spin's prize is left before its answer comes.
  server().time = d.now() + 2h;
  d.load("Main");
  d.find<WheelFortuneScript>().ManageGift(WheelPrize::Lives);
  d.wait(1);
  server().time.reset();
  d.find<WheelFortuneScript>().ManageGift(WheelPrize::Lives);
  d.wait(1);

  d.restart();
  server().time = d.now() + 2h;
  d.load("Main");
  d.wait(1);
  ASSERT_TRUE(d.visible("btnHearts/heartLimit"));
  EXPECT_NEAR(secondsShown(d.text("btnHearts/heartLimit/time")), 60 * 60, 5);
}

TEST_F(AgainstTheServer, AClockSetBackDuringALevelLetsNoRetryInWithoutALife) {
  // The last unlimited period ended yesterday, and the level takes the last life.
  server().time = d.now();
  d.store().setInt(keys::life, 1);
  writeMoment(d.store(), keys::timeLife, d.now() + 19min);
  writeMoment(d.store(), keys::timeLimit, d.now() - 24h);
  d.load("Hypermarket");
  d.wait(1);
  ASSERT_EQ(d.store().getInt(keys::life), 0);

  d.jumpClock(-24h * 365);
  d.waitUntil([&] { return d.canTap("finishPanel/body/btnRestart"); }, 400);
  d.tap("finishPanel/body/btnRestart");
  d.wait(1);
  EXPECT_TRUE(d.shows("انرژي شاگرد شما تمام شده است"));
}

TEST(PlayTime, OnlyTimeInTheGameCountsWhateverTheClocksSay) {
  Driver d({.adjustPlatform = [](Platform& platform) { platform.network = std::make_unique<TimeServer>(); }});
  seedPlayer(d, 6, 2);
  const auto server = [&]() -> TimeServer& { return static_cast<TimeServer&>(d.game().network()); };
  const auto counters = [&] {
    return std::pair(d.store().getInt(keys::mainAchv(6)), d.store().getInt(keys::mainAchv(18)));
  };
  // The device is two hours behind the server.
  const auto serverSays = [&] { server().time = d.now() + 2h + 1min; };
  serverSays();
  d.start();
  d.waitUntil([&] { return d.scene() == "Main"; });
  d.wait(3);
  EXPECT_EQ(counters(), std::pair(0, 0));

  // A clock moved forward is no time played either.
  d.jumpClock(3h);
  serverSays();
  d.load("Main");
  d.wait(3);
  EXPECT_EQ(counters(), std::pair(0, 0));
}

}  // namespace
}  // namespace kolvash
