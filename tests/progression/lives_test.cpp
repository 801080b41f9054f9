/*
 * Drives the life count, its countdown and notification 5 by writing stored values through the
 * Lives fixture and then loading the main scene. Loading is what makes the game catch up, so the
 * values have to be stored first. Results are read back from the store, the drawn hearts and the
 * scheduled notification. LivesOnline runs on the same fixture with a time server whose answer the
 * test sets itself.
 */
#include "progression/lives_fixture.h"
#include "support/time_server.h"

namespace kolvash {
namespace {

using namespace std::chrono_literals;
using testing::IsEmpty;

TEST_F(Lives, ANewPlayerHasAllAndThePanelStaysShut) {
  openMain();
  EXPECT_EQ(stored(keys::life), 3);
  EXPECT_EQ(stored(keys::maxLife), 3);
  EXPECT_EQ(hearts(), "###..");
  tap("btnHearts");
  EXPECT_FALSE(d.visible("panelHeart"));
  EXPECT_THAT(d.device().notifications, IsEmpty());
}

// Lives fall due 20 minutes apart. With none left and the first 45 minutes overdue, lives were due
// 45, 25 and 5 minutes ago: three hearts, the next in 900 seconds, five after 900 + 1200 = 2100. A
// due time 400 days ahead is cut to one interval, and stored counts of -7 and 77 become 0 and 5.
TEST_F(Lives, AnAbsenceIsCaughtUpFromTheMomentEachWasDue) {
  const struct {
    int assistant, lives;
    std::chrono::seconds overdue;
    const char* hearts;
    int nextIn, fullIn;
  } cases[] = {{3, 2, -10min, "##+oo", 600, 3000}, {3, 0, 0s, "#+ooo", 1200, 4800},
               {3, 0, 45min, "###+o", 900, 2100},  {1, 0, 45min, "###..", 0, 0},
               {3, 1, 24h * 400, "#####", 0, 0},   {3, 2, -24h * 400, "##+oo", 1200, 3600},
               {99, -7, -1min, "+oooo", 60, 4860}, {-1, 77, 0s, "#####", 0, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.hearts);
    d.restart();
    d.setClock(2025, 3, 10, 12);
    d.device().scheduled.clear();
    // The fixture takes the time still to go, so an overdue time is passed negated.
    have(c.assistant, c.lives, -c.overdue);
    d.load("Main");
    EXPECT_EQ(hearts(), c.hearts);
    EXPECT_EQ(stored(keys::life), std::ranges::count(std::string(c.hearts), '#'));
    ASSERT_EQ(d.device().scheduled.contains(5), c.fullIn > 0);
    if (c.fullIn == 0) continue;
    EXPECT_EQ(secondsToNextLife(), c.nextIn);
    EXPECT_EQ(secondsToNotification(), c.fullIn);
  }
}

TEST_F(Lives, TheClockRunsDownAndBringsTheNext) {
  have(1, 1, 65s);
  d.load("Main");
  EXPECT_EQ(d.text("btnHearts/heart/slot1/clock"), "01:05");
  d.wait(63.5);
  // With 1.5 seconds left the clock reads 00:02, because it rounds up. That is also why the next
  // countdown still reads 20:00 half a second after it began.
  EXPECT_EQ(d.text("btnHearts/heart/slot1/clock"), "00:02");
  EXPECT_EQ(hearts(), "#+o..");
  d.wait(2);
  EXPECT_EQ(hearts(), "##+..");
  EXPECT_EQ(d.text("btnHearts/heart/slot2/clock"), "20:00");
}

TEST_F(Lives, TwentyGemsBuyFiveOnceAndNineteenNone) {
  have(1, 1);
  own(0, 19);
  openMain();
  tap("btnHearts");
  tap("btnBuyHeart");
  EXPECT_TRUE(d.shows("الماس به مقدار کافي موجود نداريد"));
  EXPECT_EQ(stored(keys::gem), 19);
  EXPECT_EQ(stored(keys::life), 1);
  tap("panelGoToShop/body/ok");

  own(0, 20);
  d.store().setInt(keys::dailyAchvDay, 14);
  tap("btnBuyHeart");
  EXPECT_EQ(stored(keys::gem), 0);
  // The purchase fills five hearts although assistant 1 grants three.
  EXPECT_EQ(hearts(), "#####");
  EXPECT_EQ(stored(keys::dayTask(1)), 1);

  own(0, 20);
  d.tap(d.object("btnBuyHeart").worldPosition());
  EXPECT_TRUE(d.visible("panelHeart"));
  EXPECT_EQ(stored(keys::gem), 20);
}

TEST_F(Lives, AVideoBringsTheNextFiveMinutesCloser) {
  have(3, 1, 8min);
  d.load("Main");
  auto& lives = d.find<LifeController>();
  lives.GiftDecTimeHeart();
  EXPECT_EQ(d.text("btnHearts/heart/slot1/clock"), "03:00");
  EXPECT_EQ(secondsToNotification(), 180 + 3 * 1200);
  lives.GiftDecTimeHeart();
  // Three minutes were left, so five minutes bring the life at once. The two minutes to spare are
  // not carried over: the next wait is a full 1200 seconds.
  EXPECT_EQ(hearts(), "##+oo");
  EXPECT_EQ(secondsToNextLife(), 1200);
}

TEST_F(Lives, AnUnlimitedPeriodReplacesTheHeartsUntilItEnds) {
  writeMoment(d.store(), keys::timeLimit, d.now() + 30s);
  d.load("Main");
  EXPECT_EQ(d.text("btnHearts/heartLimit"), "0:00:30");
  EXPECT_FALSE(d.visible("btnHearts/heart"));
  d.wait(31);
  EXPECT_FALSE(d.visible("btnHearts/heartLimit"));
  EXPECT_EQ(hearts(), "###..");
}

class LivesOnline : public Lives {
protected:
  LivesOnline() : Lives(withTimeServer()) {}
  static DriverOptions withTimeServer() {
    DriverOptions options;
    options.adjustPlatform = [](Platform& platform) { platform.network = std::make_unique<TimeServer>(); };
    return options;
  }
  // The cast holds because the constructor's options put a TimeServer in as the network.
  TimeServer& server() { return static_cast<TimeServer&>(d.game().network()); }
};

TEST_F(LivesOnline, OverlappingChecksGrantOneLifeAnInterval) {
  have(3, 1, -1min);
  d.load("Main");
  d.find<LifeController>().CheckTimeLife(false);
  d.find<LifeController>().CheckTimeLife(false);
  // The answer arrives with several checks under way. The life was due a minute ago, so one grant
  // leaves 19 minutes; a grant for each check would show more hearts.
  server().time = d.now();
  d.frames(10);
  EXPECT_EQ(hearts(), "##+oo");
  EXPECT_EQ(secondsToNextLife(), 19 * 60);
}

TEST_F(LivesOnline, TheDeviceClockNeitherAddsLivesNorKeepsThemUnlimited) {
  have(1, 0);
  writeMoment(d.store(), keys::timeLimit, d.now() - 1min);
  server().time = d.now();
  // The jumps add up: the device is first 5 hours ahead, enough to fill the hearts by its own
  // clock, then 5 hours behind, where the ended unlimited period would seem to be running again.
  for (const auto jump : {5h, -10h}) {
    d.jumpClock(jump);
    openMain();
    EXPECT_EQ(hearts(), "+oo..");
    EXPECT_FALSE(d.find<LifeController>().canEnterLevel());
  }
}

}  // namespace
}  // namespace kolvash
