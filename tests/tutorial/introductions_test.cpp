/*
 * Plays the shop levels' tutorials from start to finish and checks what they point at, which
 * analytics ids they send and whether the level can still be won. The table of introductions feeds
 * the parameterised tests, which run the same course by the book, under random taps, with a pause
 * at every step, slowly and after a restart. The later tests each stage one awkward moment. All of
 * them go through the fixture's enter(), which loads a level and sets hub and help, so those
 * pointers are usable only after it and belong to the level entered last.
 */
#include <random>

#include "level/customer_fruit.h"
#include "level/time_manager.h"
#include "progression/powerup_table.h"
#include "stations/core_powerup.h"
#include "stations/cut_move.h"
#include "stations/fruit_package.h"
#include "stations/fruit_preparation.h"
#include "tutorial/taught_level.h"

namespace kolvash {
namespace {

// One row of the table: the level to enter, the key that is cleared to make its help run, the list
// that follow() must return and the ids that helpEvents() must then hold, both compared in order
// and in full.
struct Introduction {
  int level;
  keys::Key seenKey;
  Ids asked;
  Ids events;
};

// GoogleTest finds this by argument-dependent lookup, and PrintToStringParamName makes the test's
// suffix from it, so the fruit shop's runs end in "/31". The levels in the table must therefore
// differ, as test names may not repeat.
void PrintTo(const Introduction& introduction, std::ostream* out) { *out << introduction.level; }

// Numbers count from one, as the steps do: {6, id} replaces ids[5]. A number past the end makes
// at() throw instead of writing outside the list.
Ids changed(Ids ids, const std::map<int, std::string>& odd) {
  for (const auto& [number, id] : odd) ids.at(number - 1) = id;
  return ids;
}

// The replacements come first, while a number still matches its position. Inserting at index 10
// then puts a second step11 before the one already there, so the list has 21 entries and step11
// twice in a row.
Ids boutiqueEvents() {
  Ids ids = changed(numbered("helpMarket3:Lvl61:step", 1, 20),
                    {{3, "helpMarket3:Lvl611:step3"}, {18, "helpMarket13:Lvl61:step18"}});
  ids.insert(ids.begin() + 10, "helpMarket3:Lvl61:step11");
  return ids;
}

// Index 6 holds step7, so the expected ids run from step6 straight to step8, 23 in all.
Ids fruitShopEvents() {
  Ids ids = numbered("helpMarket2:Lvl41:step", 1, 24);
  ids.erase(ids.begin() + 6);
  return ids;
}

const Introduction introductions[] = {
    {1,
     keys::isSeenCoreHelpHyper1,
     {"page", "page", "openStation0", "hotdog", "page", "desk", "desk", "machine", "machine", "btnBack0",
      "openStation1", "chips", "robGoje", "desk", "machine", "machine", "page"},
     changed(numbered("helpMarket1:Lvl1:step", 1, 19), {{6, "helpMarket1:Lvl11:step6"}})},
    {3,
     keys::isSeenCoreHelpHyper2,
     {"openStation0", "kalbasMorgh", "page", "desk"},
     numbered("helpMarket1:Lvl3:step", 1, 5)},
    {31,
     keys::isSeenCoreHelpMive,
     {"page",    "page",     "openStation1", "page", "shahi", "piazche", "desk", "machine",
      "machine", "btnBack1", "openStation0", "page", "kiwi",  "kiwi",    "desk", "machine",
      "sib",     "machine",  "sib",          "sib",  "sib",   "page"},
     fruitShopEvents()},
    {61,
     keys::isSeenCoreHelpBotiq,
     {"page", "page", "openStation1", "page", "colour1", "page", "desk", "desk", "machine", "machine",
      "btnBack1", "openStation0", "page", "page", "katoni1", "size2", "page", "page"},
     boutiqueEvents()},
};

class EveryIntroduction : public TaughtLevel, public testing::WithParamInterface<Introduction> {
protected:
  // The level is entered before the test's body runs, so each parameterised test begins with its
  // help unseen and with hub and help set.
  EveryIntroduction() { enter(GetParam().level, GetParam().seenKey); }
};

TEST_P(EveryIntroduction, PointsAtEachThingInTurnAndLeadsToAWin) {
  // follow() has to come first, because it is what drives the help to its end. The ids and the key
  // on the next lines are read after that.
  EXPECT_EQ(follow(), GetParam().asked);
  EXPECT_EQ(helpEvents(d), GetParam().events);
  EXPECT_EQ(d.store().getInt(GetParam().seenKey), 1);

  const LevelResult result = Bot(d).play();
  EXPECT_GT(result.stars, 0);
  EXPECT_EQ(result.lost, 0);

  // The one-argument enter() leaves the key at 1, so this second visit must send no help id at
  // all. Without clearing, the ids of the first visit would still be in the list.
  d.events().clear();
  enter(GetParam().level);
  EXPECT_GT(Bot(d).play().stars, 0);
  EXPECT_THAT(helpEvents(d), testing::IsEmpty());
}

TEST_P(EveryIntroduction, KeepsItsCourseUnderRandomTaps) {
  for (const int seed : {1, 2, 3}) {
    SCOPED_TRACE(seed);
    // The seed before has finished the help and filled the event list, so each seed clears the
    // list and makes the key unseen again.
    d.events().clear();
    enter(GetParam().level, GetParam().seenKey);
    std::mt19937 random(seed);
    // The remainder is unsigned, so it becomes a float before half is taken away; otherwise small
    // values would wrap round. within(640) gives whole numbers from -640 to 639.
    const auto within = [&random](int half) { return static_cast<float>(random() % (2 * half)) - half; };
    while (help->running() && !hub->mainRef->isFinishGame) {
      // Half of the taps hammer on the last thing that the hand pointed at.
      Vec2 hammered;
      for (int tap = 0; tap < 30 && help->locksShop(); ++tap) {
        // When no hand is shown, the last known point is kept, so the hammering goes on at a place
        // where the hand has just been.
        hammered = fingertip(d).value_or(hammered);
        d.tap(random() % 2 ? hammered : Vec2{within(640), within(360)});
        // A random tap can land on the pause button, and the burst could not get any further
        // behind the open panel.
        if (d.visible("pausePanel")) d.tapWhenReady("pausePanel/body/btnResume");
      }
      // The bot plays on for 0.6 of game time between bursts, so that the help moves forward even
      // if no random tap did what it asked. The end is computed once, when the lambda is made.
      playUntil([this, end = d.game().time() + 0.6] { return d.game().time() > end; });
    }
    EXPECT_EQ(helpEvents(d), GetParam().events);
    EXPECT_GT(Bot(d).play().stars, 0);
  }
}

TEST_P(EveryIntroduction, KeepsItsCourseForAPlayerWhoPausesAtEveryStep) {
  while (help->running()) {
    d.tapWhenReady("btnPause");
    d.wait(2);
    d.tapWhenReady("pausePanel/body/btnResume");
    // The step number is captured by value when the lambda is made, so the bot plays until it
    // differs. The second condition covers the last step, after which the help may stop without a
    // new number.
    playUntil([this, shown = help->step] { return help->step != shown || !help->running(); });
  }
  EXPECT_EQ(helpEvents(d), GetParam().events);
  EXPECT_GT(Bot(d).play().stars, 0);
}

TEST_P(EveryIntroduction, LetsASlowReaderWin) {
  while (help->running()) {
    d.wait(20);
    playUntil([this, shown = help->step] { return help->step != shown || !help->running(); });
  }
  EXPECT_EQ(helpEvents(d), GetParam().events);
  EXPECT_GT(Bot(d, 1).play().stars, 0);
}

TEST_P(EveryIntroduction, StartsAfreshAfterARestartFromThePause) {
  playUntil([this] { return help->step == 3; });
  d.tap("btnPause");
  // The ids of the steps before the restart are dropped, so that the final comparison sees one
  // complete run and not the first steps twice.
  d.events().clear();
  d.tapWhenReady("pausePanel/body/btnRestart");
  // The help is looked up anew, since the help pointer still refers to the object that enter()
  // found before the restart.
  d.waitUntil([this] { return d.find<CoreMiveHelp>().step == 0; });
  EXPECT_GT(Bot(d).play().stars, 0);
  EXPECT_EQ(helpEvents(d), GetParam().events);
}

INSTANTIATE_TEST_SUITE_P(Levels, EveryIntroduction, testing::ValuesIn(introductions),
                         testing::PrintToStringParamName());

using Introductions = TaughtLevel;

TEST_F(Introductions, ASecondAdvanceDuringAStepNeitherSkipsOneNorBringsAnotherCustomer) {
  enter(1, keys::isSeenCoreHelpHyper1);
  playUntil([this] { return help->step == 1; });
  // The first call starts the move from step 1 to step 2, and the second arrives two frames into
  // it. Had both counted, the step would end at 3 or a second customer would have come.
  help->nextStepLvl1();
  d.frames(2);
  help->nextStepLvl1();
  d.wait(10);
  EXPECT_EQ(help->step, 2);
  EXPECT_EQ(hub->customerFruit->countCustomer, 1);
}

TEST_F(Introductions, OneThatEndsWhileItsCustomerWalksInDoesNotBringThatCustomerTwice) {
  enter(3, keys::isSeenCoreHelpHyper2);
  CustomerFruit& book = *hub->customerFruit;
  d.waitUntil([&] { return book.countCustomer == 1; });
  // Marking the help as seen while its customer is on the way makes the level treat it as over.
  // The direct come() then asks for a customer at the moment when the same one could be brought
  // again.
  d.store().setInt(keys::isSeenCoreHelpHyper2, 1);
  book.come();
  d.wait(8);
  EXPECT_EQ(book.countCustomerMain[0], 1);
}

TEST_F(Introductions, AQuickPlayerSeesAnOrderBeforeThePageThatSpeaksOfIt) {
  // Here page is an index into Lvl41Steps and station one into countIn. The boutique has two rows,
  // because it speaks of an order at station 1 on page 3 and of one at station 0 on page 11.
  const struct {
    const Introduction& introduction;
    int page, station;
  } cases[] = {{introductions[0], 3, 0},
               {introductions[1], 20, 0},
               {introductions[2], 3, 1},
               {introductions[3], 3, 1},
               {introductions[3], 11, 0}};
  for (const auto& [introduction, page, station] : cases) {
    enter(introduction.level, introduction.seenKey);
    Bot quick(d, 10);
    while (!help->Lvl41Steps[page]->live() && !quick.finished()) quick.step();
    EXPECT_EQ(hub->customerFruit->countIn[station], 1) << introduction.level;
  }
}

TEST_F(Introductions, APauseAsAStepBeginsLetsNothingElseThrough) {
  // The opening of the third level's help points at the protein counter after a moment. A pause in about
  // that frame once let the packaged goods' counter be opened, where the help could not be followed.
  for (int frames = 60; frames < 76; ++frames) {
    SCOPED_TRACE(frames);
    enter(3, keys::isSeenCoreHelpHyper2);
    d.frames(frames);
    d.tap("btnPause");
    d.tap("pausePanel/body/btnResume");
    if (d.canTap("openStation1")) d.tap("openStation1");
    EXPECT_NE(hub->openStation(), 1);
    if (hub->openStation() == 1) break;
  }
  // This goes on in the level entered last, which is the one paused at frame 75 unless the loop
  // broke off earlier. The help must still be playable to its end from there.
  follow();
  EXPECT_GT(Bot(d).play().stars, 0);
}

TEST_F(Introductions, AStepThatPointsAtACounterBringsThePlayerToTheFront) {
  enter(3, keys::isSeenCoreHelpHyper2);
  // However the other counter came to be open while the help was about to point.
  Object& lock = help->panelLock->object();
  // The lock is hidden just for the call to open(1) and shown again at once, so the help finds the
  // wrong counter open but is otherwise undisturbed.
  lock.hide();
  hub->open(1);
  lock.show();
  ASSERT_EQ(hub->openStation(), 1);
  playUntil([this] { return !help->midStep(); });
  EXPECT_FALSE(hub->openStation());
  EXPECT_EQ(follow(), introductions[1].asked);
  EXPECT_GT(Bot(d).play().stars, 0);
}

TEST_F(Introductions, ACutOffTheCentreIsTriedAgain) {
  enter(3, keys::isSeenCoreHelpHyper2);
  playUntil([this] { return help->step == 3; });
  for (const bool left : {true, false}) {
    // The marker has just turned at an end of its track.
    const float end = CutMove::trackStart + (left ? 0 : CutMove::trackLength);
    // Both ends of the track are tried, first its start and then its start plus its length. Within
    // 5 of an end the marker is far from the centre, so the tap must leave the help at step 3.
    d.waitUntil([&] { return std::abs(CutMove::xAt(d.game().time()) - end) < 5; });
    d.tap(*askedTap(d));
    d.wait(0.3);
    EXPECT_EQ(help->step, 3);
  }
  EXPECT_EQ(Bot(d).play().lost, 0);
  EXPECT_EQ(helpEvents(d), introductions[1].events);
}

TEST_F(Introductions, TheFruitShopsPageStaysUpWhileAMachineWorks) {
  enter(31, keys::isSeenCoreHelpMive);
  // Station 1 comes before station 0, the order in which this help leads the player through them.
  for (const int station : {1, 0}) {
    const FruitPackage& machine = *hub->fruitPreparation->packageScript[station];
    playUntil([&] { return machine.state() == FruitPackage::State::Running; });
    const int step = help->step;
    d.wait(1);
    EXPECT_EQ(help->step, step);
    EXPECT_TRUE(help->box1->live()) << station;
    EXPECT_FALSE(help->handHelp->live()) << station;
    // The machine has to stop first and the step has to settle after that; only then are the page
    // and the hand both expected.
    playUntil([&] { return machine.state() != FruitPackage::State::Running; });
    playUntil([this] { return !help->midStep(); });
    EXPECT_TRUE(help->box1->live() && help->handHelp->live()) << station;
  }
}

// The fruit shop's help is marked as seen when its last page opens, and that page still waits for a tap.
TEST_F(Introductions, AReaderWhoLingersOnTheFruitShopsLastPageKeepsTheWholeLevel) {
  enter(31, keys::isSeenCoreHelpMive);
  playUntil([this] { return d.store().getInt(keys::isSeenCoreHelpMive) == 1; });
  ASSERT_TRUE(help->running());
  // This is a copy, not a reference, so it still holds the old angle after the wait and shows
  // whether the clock moved.
  const float hand = hub->timeRef->imgClockHand->rotation;
  d.wait(120);
  EXPECT_EQ(hub->timeRef->imgClockHand->rotation, hand);
  ASSERT_FALSE(hub->mainRef->isFinishGame);

  playUntil([this] { return !help->running(); });
  const LevelResult result = Bot(d).play();
  EXPECT_GT(result.stars, 0);
  EXPECT_EQ(result.lost, 0);
}

TEST_F(Introductions, TheShoeBoxAnswersWhileItsPageIsUp) {
  enter(61, keys::isSeenCoreHelpBotiq);
  playUntil([this] { return help->Lvl41Steps[15]->live(); });
  d.wait(1);
  d.tap(help->kafshBox->position);
  EXPECT_TRUE(hub->fruitPreparation->packageScript[0]->holdsGoods());
}

// In each row, elapsed is what timePassed must read as the help ends, and used is how much of the
// level's length is gone by then. They differ for level 1: the clock reads 28, yet the level lasts
// timeOfEachLvl - 16 from there.
TEST_F(Introductions, TheirEndSetsTheClockAndItsHandGoesOnFromWhereItStands) {
  const struct {
    int level;
    keys::Key key;
    float elapsed, used;
  } cases[] = {{1, keys::isSeenCoreHelpHyper1, 28, 16},
               {3, keys::isSeenCoreHelpHyper2, 3, 3},
               {61, keys::isSeenCoreHelpBotiq, 17, 17}};
  for (const auto& [level, key, elapsed, used] : cases) {
    SCOPED_TRACE(level);
    d.store().setInt(key, 0);
    enter(level);
    // Customers who leave unserved would end the level early.
    hub->customerFruit->timeToWaitLevel = 1000;
    const float& hand = hub->timeRef->imgClockHand->rotation;
    float shown = 0;
    int backwards = 0;
    const auto watch = [&] {
      // The hand turns from 0 down to -360, so a rotation that has grown since the last look means
      // that it went back. The small margin ignores rounding.
      backwards += hand > shown + 1e-3f;
      shown = hand;
    };
    playUntil([&] {
      watch();
      return !help->running();
    });
    EXPECT_EQ(hub->timeRef->timePassed, elapsed);
    const double began = d.game().time();
    // The limit of 300 makes a level that never finishes fail the checks below instead of hanging
    // the test.
    while (!hub->mainRef->isFinishGame && d.game().time() < began + 300) {
      watch();
      d.frames();
    }
    EXPECT_NEAR(d.game().time() - began, hub->timeRef->timeOfEachLvl - used, 0.5);
    EXPECT_EQ(backwards, 0);
    EXPECT_FLOAT_EQ(shown, -360);
  }
}

TEST_F(Introductions, TheAutomaticDeliveryWaitsForTheEnd) {
  // The power-up is chosen before the level loads. If it delivered during the help, the player
  // would be asked for fewer things than the table lists.
  d.store().setInt(powerups::autoDeliver.selectKey(), 1);
  enter(31, keys::isSeenCoreHelpMive);
  EXPECT_EQ(follow(), introductions[2].asked);
  EXPECT_TRUE(hub->corePowerup->autoDeliver);
}

TEST_F(Introductions, TheFinishPanelIsReachedWhenTheClockRunsOutOnAPage) {
  // The power-ups' helps leave the clock running.
  enter(8, keys::isSeenCoreHelpShagerdSari);
  d.waitUntil([this] { return hub->mainRef->isFinishGame; }, 300);
  d.wait(3);
  EXPECT_FALSE(d.visible("canvasHelp"));
  EXPECT_TRUE(d.canTap("finishPanel/body/btnMap"));
  // The key must stay at 0, because the page was cut off by the clock and not read to its end.
  EXPECT_EQ(d.store().getInt(keys::isSeenCoreHelpShagerdSari), 0);
}

TEST_F(Introductions, AMirroredBoxKeepsItsTextReadable) {
  enter(1, keys::isSeenCoreHelpHyper1);
  playUntil([this] { return help->step == 2; });
  d.wait(0.4);
  d.game().draw();
  // A negative determinant means that the box is flipped. The words inside must be flipped once
  // more, as -1 times -1 gives a positive determinant again.
  EXPECT_LT(help->box1->worldTransform().determinant(), 0);
  EXPECT_GT(d.object("content/words").worldTransform().determinant(), 0);
}

}  // namespace
}  // namespace kolvash
