/*
 * Tests what entering a level costs in lives, when the wait for the next life starts, and how a
 * player without lives gets in. Each test stores a state of lives, enters by loading the shop or
 * tapping Play, and reads the stored count, the heart row or the notification. The entry takes the
 * life, so the counts are read after the level has loaded.
 */
#include "progression/lives_fixture.h"

namespace kolvash {
namespace {

using namespace std::chrono_literals;

class LevelEntry : public Lives {
protected:
  void tapPlay() {
    d.load("InteriorAndUpgrade1");
    tap("canvasUpgrade/btnNext");
    d.tap("canvasInterior/btnPlay");
  }
  void lose() {
    d.waitUntil([this] { return d.canTap("finishPanel/body/btnRestart"); }, 400);
  }
  void awaitLevel() {
    // A retry stays in the same scene, so the finish panel must be gone too, or the old level
    // would pass for the new one.
    d.waitUntil(
        [this] { return d.scene() == "Hypermarket" && d.canTap("btnPause") && !d.visible("finishPanel"); });
    d.frames();
  }
};

// At or above the maximum no wait runs, so going from 4 to 3 with the first assistant starts none.
// A wait already running is kept: with 600 seconds left and three lives missing, all are back
// after 600 + 2 * 1200 = 3000.
TEST_F(LevelEntry, CostsOneLifeAndStartsTheClockOnlyOnLeavingTheMaximum) {
  const struct {
    const char* scene;
    int assistant, before, after;
    /// Zero while no life is missing.
    int nextIn, fullIn;
  } cases[] = {{"Hypermarket", 3, 5, 4, 1200, 1200}, {"FruitShop", 1, 3, 2, 1200, 1200},
               {"Boutique", 3, 4, 3, 600, 1800},     {"Hypermarket", 1, 5, 4, 0, 0},
               {"Hypermarket", 1, 4, 3, 0, 0},       {"Hypermarket", 1, 0, 0, 600, 3000}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.assistant << " with " << c.before);
    d.restart();
    d.setClock(2025, 3, 10, 12);
    d.device().scheduled.clear();
    have(c.assistant, c.before);
    d.load(c.scene);
    EXPECT_EQ(stored(keys::life), c.after);
    ASSERT_EQ(d.device().scheduled.contains(5), c.fullIn > 0);
    if (c.fullIn == 0) continue;
    EXPECT_EQ(secondsToNextLife(), c.nextIn);
    EXPECT_EQ(secondsToNotification(), c.fullIn);
  }
}

TEST_F(LevelEntry, ANewPlayersFirstLifeStaysSpentForTwentyMinutes) {
  tapPlay();
  awaitLevel();
  d.restart();
  d.jumpClock(19min);
  openMain();
  EXPECT_EQ(hearts(), "##+..");
  // Completes the twenty minutes, 19 of which passed with the game closed.
  d.wait(60);
  EXPECT_EQ(hearts(), "###..");
}

TEST_F(LevelEntry, WithoutALifeThePlayButtonOffersMore) {
  have(1, 0);
  own(0, 20);
  tapPlay();
  d.wait(2);
  EXPECT_EQ(hearts("panelHeart/body/hearts/row"), "+oo..");
  tap("btnBuyHeart");
  tap("panelHeart/body/close");
  d.tap("canvasInterior/btnPlay");
  awaitLevel();
  // The purchase brought five lives, above the first assistant's three, and the entry took one.
  EXPECT_EQ(stored(keys::life), 4);
}

TEST_F(LevelEntry, ARetryWithoutALifeLeadsToTheLivesPanel) {
  have(1, 1, 19min);
  own(0, 20);
  d.load("Hypermarket");
  lose();
  tap("finishPanel/body/btnRestart");
  EXPECT_TRUE(d.shows("انرژي شاگرد شما تمام شده است"));
  tap("btnGetLives");
  tap("btnBuyHeart");
  tap("panelHeart/body/close");
  d.tap("finishPanel/body/btnRestart");
  awaitLevel();
  EXPECT_EQ(stored(keys::life), 4);
  EXPECT_EQ(stored(keys::gem), 0);
}

TEST_F(LevelEntry, ALifeArrivesWhileTheLevelIsPaused) {
  // The level takes this last life, and the 20 seconds already running must go on.
  have(1, 1, 20s);
  d.load("Hypermarket");
  tap("btnPause");
  tap("pausePanel/body/btnRestart");
  EXPECT_EQ(hearts("panelHeart/body/hearts/row"), "+oo..");
  d.wait(20);
  EXPECT_EQ(hearts("panelHeart/body/hearts/row"), "#+o..");
}

TEST_F(LevelEntry, AnUnlimitedPeriodNeedsNoLifeAndTakesNone) {
  have(1, 0, 19min);
  writeMoment(d.store(), keys::timeLimit, d.now() + 30min);
  tapPlay();
  awaitLevel();
  lose();
  d.tap("finishPanel/body/btnRestart");
  awaitLevel();
  EXPECT_EQ(stored(keys::life), 0);

  have(1, 3);
  d.load("Hypermarket");
  EXPECT_EQ(stored(keys::life), 3);
}

}  // namespace
}  // namespace kolvash
