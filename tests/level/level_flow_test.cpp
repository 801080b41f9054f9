/*
 * Plays levels through taps, Back and window events and checks how stations, clock, pause, finish
 * and retry affect one another. PlannedLevel builds the scene, and ChocolatePanel starts from a
 * level with station 0 open and no chocolate in stock. hub and book belong to the scene last
 * opened with enter, so after a restart from a panel the tests look objects up again with d.find.
 * The clock can run out slightly before isFinishGame is set, and several tests act in that gap.
 */
#include "drive/bot.h"
#include "engine/audio.h"
#include "engine/button.h"
#include "level/audio_manager.h"
#include "planned_level.h"

namespace kolvash {
namespace {

using testing::ElementsAre;
using LevelFlow = PlannedLevel;

TEST_F(LevelFlow, StationsOpenWhereTheTutorialsPointAndCloseAgain) {
  const struct {
    int level;
    PerStation<Vec2> hand;
  } shops[] = {
      {2, {{{237, 25}, {-172, 24}}}}, {32, {{{275, -84}, {-188, -77}}}}, {62, {{{216, -46}, {-188, -77}}}}};
  for (const auto& shop : shops) {
    enter(shop.level);
    for (const int station : {0, 1}) {
      // Tapped by position, not by name, so the test fails if a station's button no longer lies
      // under the tutorial's hand.
      d.tap(shop.hand[station]);
      EXPECT_EQ(hub->openStation(), station);
      // An open station blocks both station buttons and the mop until its own back button closes
      // it.
      EXPECT_FALSE(d.canTap("openStation0") || d.canTap("openStation1") || d.canTap("btnClean"));
      d.tap("btnBack" + std::to_string(station));
      EXPECT_FALSE(hub->openStation());
      EXPECT_TRUE(d.canTap("btnClean"));
    }
  }
}

TEST_F(LevelFlow, OnlyTheHypermarketsButtonsWaitForTheirHelps) {
  for (const auto seen : {keys::isSeenCleanHelp, keys::isSeenFullShelfHelp, keys::isSeenTrashHelp}) {
    d.store().setInt(seen, 0);
  }
  for (const int level : {2, 32, 62}) {
    enter(level);
    // Level 2 hides the mop while its help is unseen. Levels 32 and 62 show it with the same keys
    // at 0.
    EXPECT_EQ(d.visible("btnClean"), level > 30);
    d.tap("openStation1");
    EXPECT_EQ(hub->btnTrashes[1]->object().live(), level > 30);
  }
}

TEST_F(LevelFlow, ALevelLeftAloneIsLost) {
  for (const int level : {2, 45, 90}) {
    // The device's list outlives a level, and ElementsAre below demands exactly one entry.
    d.device().progressions.clear();
    enter(level);
    waitForFinish();
    EXPECT_TRUE(d.visible("txtLose"));
    EXPECT_EQ(d.number("finishPanel/body/unsatisfied/number"), book->countCustomers);
    EXPECT_THAT(d.device().progressions, ElementsAre("fail Lvl " + std::to_string(level) + " 100"));
  }
}

TEST_F(LevelFlow, TheClockEndsTheLevelAndNothingIsBookedAfterwards) {
  levelTime = 20;
  starCoins = {30, 60, 90};
  d.store().setInt(keys::maxLevel, 2);
  // Just one of the two is served, so it is the clock that ends this level and not the end of the
  // plan.
  enter(2, std::vector(2, wants(0, {{hotdog}})));
  deliver(0, hotdog);
  waitForFinish();
  EXPECT_NEAR(d.game().time(), 20.2, 0.1);

  // A snapshot of the whole store. The late sale, the late credit and the second finishGame that
  // follow must leave it unchanged, or coins could be booked twice.
  const auto stored = d.store().values();
  book->checkOrderDeliver(0, hotdog, 1);
  book->creditCustomer(0);
  hub->mainRef->finishGame();
  d.wait(100);
  EXPECT_EQ(d.store().values(), stored);
  // The fixture's 100 coins, one hotdog and a tip of 5. No star is reached, so maxLevel stays 2.
  EXPECT_EQ(d.store().getInt(keys::coin), 100 + incomeOf(0, hotdog) + 5);
  EXPECT_EQ(d.store().getInt(keys::maxLevel), 2);
}

TEST_F(LevelFlow, AnIntroductionKeepsTheClockFromRunningOut) {
  levelTime = 30;
  d.store().setInt(keys::maxLevel, 3);
  d.store().setInt(keys::isSeenCoreHelpHyper1, 0);
  enter(1, {wants(0, {{hotdog}})});
  d.wait(60);
  // With the first introduction open, the clock does not start at all.
  EXPECT_EQ(hub->timeRef->timePassed, 0);

  // The first key is set again so that only the second introduction is open.
  d.store().setInt(keys::isSeenCoreHelpHyper1, 1);
  d.store().setInt(keys::isSeenCoreHelpHyper2, 0);
  enter(3, {wants(0, {{hotdog}})});
  d.wait(60);
  // Here the clock does run, but it stops at its full 30 seconds and the level goes on.
  EXPECT_FALSE(hub->mainRef->isFinishGame);
  EXPECT_EQ(hub->timeRef->timePassed, 30);
  EXPECT_FLOAT_EQ(hub->timeRef->imgClockHand->rotation, -4 * 12);
}

TEST_F(LevelFlow, AWinStoresStarsOpensTheNextLevelAndGivesItsGiftOnce) {
  const int gift = d.game().service<LevelTable>().level(10).gift;
  const int paid = 16 + 5;
  d.store().setInt(keys::maxLevel, 10);
  // The limits are 21, 42 and 43: one sale reaches the first star, two reach the second, and the
  // third stays one coin away.
  starCoins = {paid, 2 * paid, 2 * paid + 1};
  enter(10, std::vector(2, wants(0, {{hotdog}})));
  d.tap("openStation0");
  deliver(0, hotdog);
  // Stars and the next level are stored with the sale itself, before the finish. The income on
  // display follows later: still 0 now, 21 after 2.1 seconds.
  EXPECT_EQ(d.store().getInt("starsLevel10"), 1);
  EXPECT_EQ(d.store().getInt(keys::maxLevel), 11);
  EXPECT_EQ(d.number("hud/income"), 0);
  d.wait(2.1);
  EXPECT_EQ(d.number("hud/income"), paid);
  deliver(0, hotdog);
  waitForFinish(3);
  // An ad holds up the stars for a while.
  d.wait(10);
  EXPECT_TRUE(d.visible("txtWin") && d.visible("body/star2/lit") && !d.visible("body/star3/lit"));
  // Lit from the right, as the level panel lays out its targets.
  EXPECT_GT(d.object("body/star1").worldPosition().x, d.object("body/star2").worldPosition().x);
  EXPECT_GT(d.object("body/star2").worldPosition().x, d.object("body/star3").worldPosition().x);
  EXPECT_EQ(d.number("finishPanel/body/income/number"), 2 * paid);
  EXPECT_EQ(d.number("levelGift/card/coins"), gift);
  EXPECT_EQ(d.store().getInt(keys::coin), 100 + 2 * paid + gift);

  // A poorer replay pays its income and changes nothing else.
  enter(10, {wants(0, {{hotdog}})});
  deliver(0, hotdog);
  waitForFinish(3);
  EXPECT_EQ(d.store().getInt("starsLevel10"), 2);
  EXPECT_EQ(d.store().getInt(keys::maxLevel), 11);
  EXPECT_EQ(d.store().getInt(keys::coin), 100 + 3 * paid + gift);
  EXPECT_THAT(d.device().progressions, ElementsAre("complete Lvl 10 100"));
}

TEST_F(LevelFlow, APerfectWinCountsForTheDaysMissions) {
  d.store().setInt(keys::dailyAchvDay, 78);
  // Limits so low that a single sale lights all three stars.
  starCoins = {1, 2, 3};
  enter(2, {wants(0, {{hotdog}})});
  deliver(0, hotdog);
  waitForFinish(3);
  EXPECT_EQ(d.store().getInt("dayTask1"), 1);
  EXPECT_EQ(d.store().getInt("dayTask3"), 1);
}

TEST_F(LevelFlow, APauseFreezesEverythingAndResumesWhereItWas) {
  enter(2, {wants(0, {{hotdog}})});
  waitAtCounter(0);
  d.tap("openStation0");
  AudioSource& tying = hub->audioManager[0]->tool(Tool::Tying);
  tying.play();
  d.tap("btnPause");
  // Compared for exact equality after 300 seconds of pause, so not even one frame may have
  // counted.
  const float left = street(0).timeToWait, passed = hub->timeRef->timePassed;
  d.wait(300);
  EXPECT_EQ(street(0).timeToWait, left);
  EXPECT_EQ(hub->timeRef->timePassed, passed);
  EXPECT_FALSE(tying.isPlaying());
  d.tap("btnResume");
  EXPECT_TRUE(tying.isPlaying());
  // Station 0 is still open after the resume, which keeps the other station's button out of sight.
  EXPECT_FALSE(d.visible("openStation1"));

  d.tap("btnBack0");
  // Back alternates between pausing and resuming. The driver's wait goes on even when timeScale is
  // 0.
  for (const float timeScale : {0, 1, 0, 1}) {
    d.back();
    d.wait(0.5);
    EXPECT_EQ(d.game().timeScale, timeScale);
  }
  EXPECT_TRUE(d.canTap("openStation1"));
}

// Minimised, hidden or left for another window, a level stands as the pause button stops it, and the player
// resumes it. One that opens while the window is out of sight stops as soon as it could be paused.
TEST_F(LevelFlow, AWindowOutOfSightPausesTheLevelUntilThePlayerResumesIt) {
  enter(2,
        {wants(0, {{hotdog}}), wants(1, {{hotdog}}, 8), wants(0, {{hotdog}}, 16), wants(1, {{hotdog}}, 24)});
  waitAtCounter(0);
  // It stops in the frame in which the window goes, as it does for the Back key.
  d.hideWindow();
  const float left = street(0).timeToWait, passed = hub->timeRef->timePassed;
  // Later customers are due at seconds 8, 16 and 24, well within the 150 seconds out of sight, so
  // a plan that ran on would change these counts.
  const PerStation<int> came = book->countCustomerMain;
  d.wait(150);
  EXPECT_EQ(street(0).timeToWait, left);
  EXPECT_EQ(hub->timeRef->timePassed, passed);
  EXPECT_EQ(book->countCustomerMain, came);
  d.showWindow();
  // The window's return alone must not resume the level.
  d.wait(2);
  EXPECT_TRUE(d.visible("pausePanel"));
  EXPECT_EQ(hub->timeRef->timePassed, passed);
  d.tap("btnResume");
  d.wait(1);
  EXPECT_GT(hub->timeRef->timePassed, passed);

  d.hideWindow();
  // The scene is loaded while the window is already hidden. timePassed is still 0 afterwards, so
  // the pause came before the clock moved.
  enter(2);
  d.wait(5);
  EXPECT_TRUE(d.visible("pausePanel"));
  EXPECT_EQ(hub->timeRef->timePassed, 0);
  // Going again while paused changes nothing: one resume lets it run.
  d.hideWindow();
  d.wait(5);
  d.showWindow();
  d.tap("btnResume");
  d.wait(1);
  EXPECT_GT(hub->timeRef->timePassed, 0);
}

// The add button that open() taps lies in station 0, so the constructor has to leave that station
// open.
class ChocolatePanel : public PlannedLevel {
protected:
  ChocolatePanel() {
    d.store().setInt(keys::maxLevel, 10);
    d.store().setInt(keys::countShokolat, 0);
    levelTime = 20;
    enter(10, {wants(0, {{hotdog}})});
    d.tap("openStation0");
  }
  void open() { d.tap("station0/btnShokolat/btnAdd"); }
};

TEST_F(ChocolatePanel, StopsTimeOnlyWhileItIsOpen) {
  // Time stops only some moments after opening: not yet at 0.3 seconds, but by 0.6. Closing at 0.3
  // must also cancel the stop still to come, which the check a second later would catch.
  for (const float openFor : {0.6f, 0.3f}) {
    open();
    d.wait(openFor);
    EXPECT_EQ(d.game().timeScale, openFor < 0.5f ? 1 : 0);
    d.tap("panelAddPowerup/body/close");
    d.wait(1);
    EXPECT_EQ(d.game().timeScale, 1);
    EXPECT_FALSE(d.visible("panelAddPowerup"));
  }
}

// Where the player could not pause, neither can the window's going: under a panel that stops time itself, nor
// over the finish.
TEST_F(ChocolatePanel, NorTheFinishAreTurnedIntoAPauseByAWindowOutOfSight) {
  open();
  d.wait(0.6);
  d.hideWindow();
  d.wait(5);
  d.showWindow();
  d.tap("panelAddPowerup/body/close");
  d.wait(1);
  EXPECT_FALSE(d.visible("pausePanel"));
  EXPECT_EQ(d.game().timeScale, 1);

  waitForFinish(30);
  d.hideWindow();
  d.wait(3);
  EXPECT_FALSE(d.visible("pausePanel"));
  EXPECT_EQ(d.game().timeScale, 1);
  d.showWindow();
  d.tapWhenReady("finishPanel/body/btnRestart");
}

TEST_F(ChocolatePanel, OpenedAsTheLevelEndsItDoesNotFreezeTheRetry) {
  // timePassed ends exactly on levelTime, so an equality test works. The panel opens after that
  // but before the finish, and its delayed stop would fall into the finish.
  d.waitUntil([&] { return hub->timeRef->timePassed == levelTime; }, 30);
  open();
  d.wait(1);
  ASSERT_TRUE(hub->mainRef->isFinishGame);
  // The finish panel runs on normal time, though the panel in front of it has not been closed.
  EXPECT_EQ(d.game().timeScale, 1);
  // The open panel covers the restart button and has to be closed first.
  EXPECT_FALSE(d.canTap("finishPanel/body/btnRestart"));
  d.tap("panelAddPowerup/body/close");
  d.tapWhenReady("finishPanel/body/btnRestart");
  d.wait(3);
  EXPECT_GT(d.find<TimeManager>().timePassed, 0);
}

TEST_F(LevelFlow, ARestartFromThePauseNeedsALifeAndLetsTimeRun) {
  // Two lives are enough for one restart. The second try opens panelHeart instead, and time stays
  // stopped as in the pause.
  d.store().setInt(keys::life, 2);
  d.store().setString(keys::timeLife, "2025,3,10,12,20,0");
  enter(2);
  d.wait(10);
  d.tap("btnPause");
  d.tapWhenReady("btnRestart");
  d.wait(5);
  // Looked up again because book still refers to the scene before the restart.
  EXPECT_EQ(d.find<CustomerFruit>().countCustomerMain[0], 0);
  EXPECT_EQ(d.game().timeScale, 1);

  d.tap("btnPause");
  d.tapWhenReady("btnRestart");
  EXPECT_TRUE(d.visible("panelHeart"));
  EXPECT_EQ(d.game().timeScale, 0);
}

// The pause is taken in the very frame in which the clock ends the level, once by Back and once by a tap.
TEST_F(LevelFlow, APauseAsTheLevelEndsLeavesTimeRunningForTheFinishAndTheRetry) {
  d.store().setInt(keys::maxLevel, 2);
  enter(2);
  int framesToFinish = 0;
  // Counts the frames of an untouched run. The later runs start the same way and rely on ending in
  // the same frame.
  for (; !hub->mainRef->isFinishGame; ++framesToFinish) d.frames();

  const struct {
    // How many frames before the finish to act, so that it falls inside the pause call itself: one
    // for Back, two for the tap. The two asserts around the call confirm this.
    int framesBefore;
    std::function<void()> pause;
  } ways[] = {{1, [&] { d.back(); }}, {2, [&] { d.tap("btnPause"); }}};
  for (const auto& way : ways) {
    d.store().setInt(keys::life, 5);
    enter(2);
    d.frames(framesToFinish - way.framesBefore);
    ASSERT_FALSE(hub->mainRef->isFinishGame);
    way.pause();
    ASSERT_TRUE(hub->mainRef->isFinishGame);
    EXPECT_EQ(d.game().timeScale, 1);
    EXPECT_FALSE(d.visible("pausePanel"));
    d.tapWhenReady("finishPanel/body/btnRestart");
    d.waitUntil([&] { return !d.visible("finishPanel") && d.find<TimeManager>().timePassed > 0; }, 10);
    // Playing the retry to at least one star shows that it is really playable, not just that its
    // clock moves.
    EXPECT_GE(Bot(d).play().stars, 1);
  }

  // Whatever else may have stopped time over the finish panel, its retry begins the next try running.
  d.game().timeScale = 0;
  d.tap("finishPanel/body/btnRestart");
  d.waitUntil([&] { return !d.visible("finishPanel") && d.find<TimeManager>().timePassed > 0; }, 10);
}

TEST_F(LevelFlow, ThePauseLeadsBackToTheMap) {
  enter(62);
  d.tap("btnPause");
  d.tapWhenReady("btnMap");
  d.waitUntil([&] { return d.scene() == "Main"; });
  // The pause had stopped time, and the map must not inherit that.
  EXPECT_EQ(d.game().timeScale, 1);
}

}  // namespace
}  // namespace kolvash
