/*
 * Walks a player through the helps of the map, the level panel and the upgrade screen, and checks
 * that each appears when due, once, and leaves the screen usable. Tests set up a save through the
 * store, open a scene, and let followTutorial() or single taps answer what the help asks. The
 * outcome is read from the stored keys, the analytics ids and what can be tapped. The store and
 * the event list live in the driver, so a test that makes several visits clears them where the
 * visits must not mix.
 */
#include "engine/label.h"
#include "online/progress_keys.h"
#include "progression/powerup_table.h"
#include "shell/catalog.h"
#include "tutorial/taught_level.h"
#include "tutorial/tavrek_scripts.h"

namespace kolvash {
namespace {

using testing::IsEmpty;

class MenuHelps : public testing::Test {
protected:
  // Marks the tutorials as seen and puts the player at a level. A test that wants one help to run
  // sets that help's key after this call, or the marking would undo it.
  void reach(int level) {
    markTutorialsSeen(d.store());
    d.store().setInt(keys::nowLevel, level);
    d.store().setInt(keys::maxLevel, level);
  }
  void openMap() {
    d.start();
    d.tapWhenReady("btnPlay");
  }
  // Waits until the help will take a tap, then taps where it asks. The point is read again after
  // the wait, as the hand may have moved.
  void tapAsAsked() {
    d.waitUntil([this] { return askedTap(d).has_value(); });
    d.tap(*askedTap(d));
  }
  // The frames after the change of scene let the new scene run before the test touches it.
  void awaitScene(std::string_view name) {
    d.waitUntil([&] { return d.scene() == name; });
    d.frames();
  }
  // Closing the panel and tapping the level again gives a help that should come once a second
  // chance to appear.
  void reopenLevel(int level) {
    d.tapWhenReady("panelLevel/body/close");
    d.tapWhenReady("level" + std::to_string(level));
  }

  Driver d;
};

TEST_F(MenuHelps, ANewPlayerIsLedFromTheMapToAWinAndTheFirstUpgrade) {
  openMap();
  followTutorial(d);
  // The value of keys::help records how far the player has come: 4 once the map's help is done,
  // and 10 further down, after the first upgrade.
  EXPECT_EQ(d.store().getInt(keys::help), 4);
  awaitScene("InteriorAndUpgrade1");
  followTutorial(d);
  EXPECT_EQ(helpEvents(d), numbered("helpMarket1:StartGame:step", 1, 6));
  awaitScene("Hypermarket");
  EXPECT_GT(Bot(d).play().stars, 0);

  // Only the ids are cleared here. The event values checked at the end are kept apart from them
  // and so still cover the start of the game as well.
  d.events().clear();
  d.tapWhenReady("finishPanel/body/btnMap");
  awaitScene("Main");
  d.tapWhenReady("panelInvite/body/close");
  d.tapWhenReady("level2");
  d.tapWhenReady("panelLevel/body/btnStart");
  awaitScene("InteriorAndUpgrade1");
  followTutorial(d);
  EXPECT_EQ(helpEvents(d), numbered("helpMarket1:Upgrade:step", 1, 5));
  EXPECT_EQ(d.store().getInt(keys::level("chips")), 2);
  EXPECT_EQ(d.store().getInt(keys::help), 10);
  EXPECT_EQ(d.find<TavrekScripts>().dest, (Vec2{-10, -288}));
  // Only some steps carry a value: the last three of the start and the first two of the upgrade.
  // The matcher also fixes their order and allows no others.
  EXPECT_THAT(d.device().eventValues, testing::ElementsAre(testing::Pair("helpMarket1:StartGame:step4", 1),
                                                           testing::Pair("helpMarket1:StartGame:step5", 1),
                                                           testing::Pair("helpMarket1:StartGame:step6", 1),
                                                           testing::Pair("helpMarket1:Upgrade:step1", 1),
                                                           testing::Pair("helpMarket1:Upgrade:step2", 1)));

  // A second visit to the upgrade screen must not bring the help back, so the button for going on
  // is free.
  d.load("InteriorAndUpgrade1");
  d.wait(2);
  EXPECT_TRUE(d.canTap("canvasUpgrade/btnNext"));
}

TEST_F(MenuHelps, AnUnfinishedMapHelpStartsOverAndFindsTheFirstLevelFromAfar) {
  d.store().setInt(keys::nowLevel, 25);
  d.store().setInt(keys::help, 2);
  openMap();
  tapAsAsked();
  d.wait(0.5);
  // The stored 2 falls back to 1 after a single tap, which shows that the help began again rather
  // than going on from where it had stopped.
  EXPECT_EQ(d.store().getInt(keys::help), 1);
  followTutorial(d);
  awaitScene("InteriorAndUpgrade1");
  EXPECT_EQ(d.store().getInt(keys::nowLevel), 1);
}

// A drag begun on the map as its help opens would carry on past the first level that the help has just
// found, and while the help points at that level nothing else takes a tap.
TEST_F(MenuHelps, TheLevelThatTheMapHelpPointsAtIsInView) {
  openMap();
  d.wait(1);
  d.drag({300, -100}, {-500, 250});
  // This guards the premise: if the drag had not moved the first level out of view, the checks
  // below would pass without proving anything.
  ASSERT_FALSE(stageRect.contains(d.object("level1").worldPosition()))
      << "the drag outlasts the help's opening";
  d.wait(1);
  for (int step = 0; step < 2; ++step) tapAsAsked();
  d.waitUntil([this] { return askedTap(d).has_value(); }, 2);
  EXPECT_TRUE(stageRect.contains(d.object("level1Help").worldPosition()));
  // This drag begins on the very level that the help points at. The help must still be playable to
  // its end afterwards.
  d.drag(d.object("level1Help").worldPosition(), {-500, 250});
  followTutorial(d);
  awaitScene("InteriorAndUpgrade1");
  EXPECT_EQ(d.store().getInt(keys::nowLevel), 1);
}

// A save mended from its copy can have lost the help's own key, but not what the player did.
TEST_F(MenuHelps, TheMapHelpIsDoneForASaveThatHasPlayedTheFirstLevel) {
  // Each row is a single trace of having played, and any one of them must be enough. The store is
  // emptied for each, so that no row is helped by the one before.
  const std::pair<std::string, int> played[] = {{std::string(keys::maxLevel), 15},
                                                {keys::starsLevel(1), 1},
                                                {std::string(keys::isSeenCoreHelpHyper1), 1}};
  for (const auto& [key, value] : played) {
    SCOPED_TRACE(key);
    d.store().deleteAll();
    d.store().setInt(keys::help, 2);
    d.store().setInt(key, value);
    openMap();
    d.wait(3);
    EXPECT_FALSE(d.visible("panelHelp"));
    // The help goes from 2 to 4 without being shown, the same value that playing it through leaves
    // behind.
    EXPECT_EQ(d.store().getInt(keys::help), 4);
    EXPECT_TRUE(d.canTap("level1"));
  }
}

TEST_F(MenuHelps, LeavingTheMapBeforeItsHelpOpensLeavesNoLock) {
  openMap();
  // The button is tapped as soon as it can be, before the help has opened; the empty list of ids
  // further down confirms that.
  d.waitUntil([this] { return d.canTap("btnHome"); });
  d.tap("btnHome");
  d.wait(2);
  EXPECT_THAT(helpEvents(d), IsEmpty());
  d.tap("btnPlay");
  followTutorial(d);
  EXPECT_EQ(helpEvents(d), numbered("helpMarket1:StartGame:step", 1, 3));
}

TEST_F(MenuHelps, EachPowerUpsMapHelpChoosesItOnceAndOnlyAtItsLevel) {
  const struct {
    Powerup powerup;
    keys::Key key;
    std::string name;
  } cases[] = {{powerups::fastAssistant, keys::helpShagerdSari, "ShagerdSari"},
               {powerups::autoDeliver, keys::helpTahvilAuto, "TahvilAuto"},
               {powerups::doubleTip, keys::helpAnam2X, "Anam2X"}};
  for (const auto& [powerup, key, name] : cases) {
    // The level after the unlocking one comes first and must bring nothing, even with the key
    // unseen. The unlocking level itself must bring the help.
    for (const int level : {powerup.levelUnlock + 1, powerup.levelUnlock}) {
      SCOPED_TRACE(level);
      d.restart();
      d.events().clear();
      reach(level);
      d.store().setInt(key, 0);
      openMap();
      d.tapWhenReady("level" + std::to_string(level));
      followTutorial(d);
      const bool due = level == powerup.levelUnlock;
      // The bool compares as 1 or 0, so the power-up is selected exactly when its help was due.
      EXPECT_EQ(d.store().getInt(powerup.selectKey()), due);
      reopenLevel(level);
      d.wait(1);
      EXPECT_TRUE(d.canTap("panelLevel/body/btnStart"));
      // Checked after the panel was opened a second time, so a repeated help would show up as
      // extra ids. When it is not due, numbered() runs from 1 to 0 and gives an empty list.
      EXPECT_EQ(helpEvents(d), numbered("helpMarket1:" + name + ":step", 1, due ? 4 : 0));
    }
  }
}

TEST_F(MenuHelps, TheOverviewShowsThePowerUpsOpenSoFarBeforeAnyOtherHelp) {
  for (const auto& [level, boxes] : {std::pair{5, 0}, {7, 1}, {8, 2}, {19, 3}, {20, 4}}) {
    SCOPED_TRACE(level);
    d.restart();
    reach(level);
    d.store().setInt(keys::helpPowerUps, 0);
    // A second help is left unseen as well, to show that it does not start on the visit that
    // brings the overview.
    d.store().setInt(keys::helpShagerdSari, 0);
    openMap();
    d.tapWhenReady("level" + std::to_string(level));
    d.wait(2);
    for (int box = 0; box < 4; ++box) {
      // The boxes fill from number 0 upwards: at level 8 boxes 0 and 1 must show, and 2 and 3 must
      // not.
      EXPECT_EQ(d.visible("powerUpOverview/body/box" + std::to_string(box)), box < boxes);
    }
    EXPECT_FALSE(d.visible("skip"));
    followTutorial(d);
    EXPECT_EQ(d.store().getInt(keys::helpPowerUps), 1);
    EXPECT_THAT(helpEvents(d), IsEmpty());
    EXPECT_TRUE(d.canTap("panelLevel/body/btnStart"));
  }
}

/// Where the label's text lies across the stage, from its left end to its right.
std::pair<float, float> spanOf(const Label& label) {
  const float share = label.style.align == Align::Left ? 0 : label.style.align == Align::Right ? 1 : 0.5f;
  const float anchor = label.object().worldPosition().x + (share - 0.5f) * label.style.box.x;
  const float width = label.textSize().x;
  return {anchor - share * width, anchor + (1 - share) * width};
}

// The name stands to the right of its description, so the gap is measured from the description's
// right end to the name's left end. An overlap would make it negative.
TEST_F(MenuHelps, TheOverviewKeepsEachNameClearOfItsDescription) {
  reach(20);
  d.store().setInt(keys::helpPowerUps, 0);
  openMap();
  d.tapWhenReady("level20");
  d.wait(2);
  for (int box = 0; box < 4; ++box) {
    const std::string card = "powerUpOverview/body/box" + std::to_string(box);
    const Label& name = d.find<Label>(card + "/title");
    SCOPED_TRACE(name.text());
    // Wider than a space between words, so that the two read as two columns.
    EXPECT_GT(spanOf(name).first - spanOf(d.find<Label>(card + "/description")).second, 24);
  }
}

TEST_F(MenuHelps, AQuickPlayerCannotLeaveTheUpgradeScreenAheadOfItsHelp) {
  reach(2);
  // With 6 stored, the upgrade screen opens with its help still to come. The half second below
  // falls before the help has taken over, and the button must be locked even then.
  d.store().setInt(keys::help, 6);
  d.store().setInt(keys::coin, 800);
  d.load("InteriorAndUpgrade1");
  d.wait(0.5);
  EXPECT_FALSE(d.canTap("canvasUpgrade/btnNext"));
  followTutorial(d);
  EXPECT_TRUE(d.canTap("canvasUpgrade/btnNext"));
}

TEST_F(MenuHelps, ChipsThatAreFullyUpgradedAreNotPointedAt) {
  reach(2);
  d.store().setInt(keys::help, 6);
  d.store().setInt(keys::level("chips"), 3);
  d.load("InteriorAndUpgrade1");
  for (int page = 0; page < 4; ++page) {
    d.wait(1.5);
    // With the chips at level 3 no hand may appear, yet each page still takes a tap. The help
    // keeps its full length and sends all five ids.
    EXPECT_FALSE(fingertip(d));
    tapAsAsked();
  }
  EXPECT_EQ(helpEvents(d), numbered("helpMarket1:Upgrade:step", 1, 5));
}

TEST_F(MenuHelps, TheSweetsHelpComesOnceBeforeLevelFive) {
  reach(5);
  d.store().setInt(keys::helpAbnabat, 0);
  for (int visit = 0; visit < 2; ++visit) {
    d.load("InteriorAndUpgrade1");
    followTutorial(d);
    EXPECT_TRUE(d.canTap("canvasUpgrade/btnNext"));
  }
  // Both visits are counted together, so a help that came twice would give eight ids instead of
  // four.
  EXPECT_EQ(helpEvents(d), numbered("helpMarket1:Abnabat:step", 1, 4));
}

// Stands outside the fixture because the console is chosen when the driver is made, and each case
// needs a driver of its own.
TEST(LevelField, ExistsOnlyWithTheConsoleAndTakesOnlyNumbers) {
  for (const bool console : {false, true}) {
    Driver d({.console = console});
    markTutorialsSeen(d.store());
    d.start();
    d.tapWhenReady("btnPlay");
    ASSERT_EQ(d.visible("maxLevelField"), console);
    if (!console) continue;
    d.tapWhenReady("maxLevelField");
    d.type("12x\n");
    EXPECT_EQ(d.store().getInt(keys::maxLevel), 1);
    d.tap("maxLevelField");
    // The refused text is still in the field. One backspace takes away the x, and the remaining 12
    // is accepted.
    d.type("\b\n");
    EXPECT_EQ(d.store().getInt(keys::maxLevel), 12);
    // Only levels that play can open, or the player's own cloud record would be refused.
    for (const auto& [typed, level] : {std::pair{"5000", lastLevel + 1}, {"0", 1}, {"-7", 1}}) {
      d.tap("maxLevelField");
      // Eight backspaces are more than the field can hold from the entries before, so each number
      // is typed into an empty field.
      d.type(std::string(8, '\b') + typed + "\n");
      EXPECT_EQ(d.store().getInt(keys::maxLevel), level) << typed;
    }
    const SnapshotKeys lists = progressKeys(d.game());
    EXPECT_TRUE(lists.read(lists.GetData(d.store())));
  }
}

}  // namespace
}  // namespace kolvash
