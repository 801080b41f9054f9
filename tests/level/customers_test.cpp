/*
 * Runs real shop scenes through the PlannedLevel fixture and checks how customers arrive, queue,
 * lose patience, get counted and leave their traces. A test prepares the store and the fixture's
 * values, calls enter, which points hub and book at the newly built scene, and then moves
 * simulated time on through the driver before it reads the state. street(n) and counter(n) take a
 * customer's place in the plan, not a station. A plan entry without a time comes at second 0.
 */
#include <set>

#include "level/audio_manager.h"
#include "planned_level.h"

namespace kolvash {
namespace {

using Customers = PlannedLevel;
using Status = CustomerPrefab::Status;

// The table lists the two additional customers too, so the base number is all - 2: of 12 listed,
// 10, 11 or 12 come for an extra of 0, 1 or 2. Only the full number gets lvlTime. The one-argument
// enter is needed here, because the other overload stores its own customer setting and overwrites
// timeToWaitLevel and lvlTime, the very values compared.
TEST_F(Customers, TheInteriorBringsTheLastTwoAndAddsPatience) {
  const LevelDatas& plan = d.game().service<LevelTable>().level(10);
  const int all = static_cast<int>(plan.dataCustomer.size());
  d.store().setInt("addTime", 5);
  for (const int extra : {0, 1, 2}) {
    d.store().setInt("addCustomer", extra);
    enter(10);
    EXPECT_EQ(d.number("customersToCome"), all - 2 + extra);
    EXPECT_EQ(hub->timeRef->timeOfEachLvl, extra == 2 ? plan.lvlTime : plan.lvlTimeWithout2AddedCustomer);
    EXPECT_EQ(book->timeToWaitLevel, plan.timeToWait + 5);
  }
}

TEST_F(Customers, NoCharacterComesTwiceBeforeAllHaveCome) {
  enter(2, std::vector(15, wants(0, {{hotdog}})));
  std::set<int> first, second;
  for (int index = 0; index < 15; ++index)
    (index < 12 ? first : second).insert(street(index).numberOfCharacter);
  // A set of 12 from 12 customers means no repeats. The last three must differ from each other but
  // may share a character with the first twelve.
  EXPECT_EQ(first.size(), 12u);
  EXPECT_EQ(second.size(), 3u);
}

TEST_F(Customers, WaitForTheirSecondAFreePlaceAndTheCounter) {
  enter(2, std::vector(3, wants(0, {{hotdog}}, 4)));
  d.wait(3.9);
  EXPECT_EQ(book->countCustomer, 0);
  // At 23.9 seconds all three are due since second 4, yet only two have come in. The third stays
  // in customersToCome until a place is free.
  d.wait(20);
  EXPECT_EQ(book->countCustomer, 2);
  EXPECT_EQ(d.number("customersToCome"), 1);
  d.tap("openStation0");
  EXPECT_TRUE(counter(0).object().live());
  EXPECT_FALSE(counter(1).object().live());
  EXPECT_EQ(d.number("customersWaiting"), 1);

  deliver(0, hotdog);
  // The handover has a window: nothing moves 1.9 seconds after the sale, and by 2.5 seconds the
  // served customer is gone, the next stands at the counter and the third has come in.
  d.wait(1.9);
  EXPECT_FALSE(counter(1).object().live());
  EXPECT_FALSE(street(2).object().live());
  d.wait(0.6);
  EXPECT_FALSE(counter(0).object().live());
  EXPECT_TRUE(counter(1).object().live());
  // The newcomer takes the very place the first customer gave up.
  EXPECT_EQ(street(2).indexPos, street(0).indexPos);
}

// timeToWait is a fraction that starts at 1 and falls to 0 over `patience` seconds, so 0.45 here
// means 9 of the 20 seconds are left.
TEST_F(Customers, ShowTheirMoodAndLeaveWhenPatienceEnds) {
  patience = 20;
  enter(2, {wants(0, {{hotdog}})});
  const std::pair<float, const char*> moods[] = {
      {0.8f, "adi"}, {0.7f, "negaran"}, {0.45f, "narahat"}, {0.2f, "asabani"}};
  // The rows must go from high to low, since patience only falls here. Each wait ends on the first
  // frame below the limit, so the bar is read slightly under `left`, which the tolerance of 0.01
  // covers.
  for (const auto& [left, mood] : moods) {
    d.waitUntil([&] { return street(0).timeToWait < left; });
    EXPECT_EQ(counter(0).skeleton->current(), mood);
    EXPECT_NEAR(counter(0).sprTimeToWait->object().scale.y, left, 0.01);
  }
  EXPECT_NEAR(street(0).sprTimeToWait->color.g, 0.37, 0.01);
  waitForFinish();
  EXPECT_NEAR(d.game().time(), 3.8 + 20 + 2, 0.2);
}

// Short patience ends on the street, during the walk-in and while the neighbour walks out.
TEST_F(Customers, EachIsCountedOnceWhateverTheTiming) {
  for (patience = 0.25f; patience < 14; patience += 0.55f) {
    for (const bool serving : {false, true}) {
      SCOPED_TRACE(testing::Message() << "patience " << patience << ", serving " << serving);
      std::vector<DataCustomers> plan;
      // Stations alternate, giving each four customers, and all eight are due at second 0, so they
      // compete for places.
      for (int index = 0; index < 8; ++index) plan.push_back(wants(index % 2, {{hotdog}}));
      enter(2, plan);
      d.tap("openStation0");
      int payments = 0;
      d.waitUntil(
          [&] {
            // At the last moment, and again when it is too late.
            for (const int station : {0, 1}) {
              // A sale is tried in each pass once 0.05 or less is left, which includes 0, so
              // attempts go on after the patience has run out.
              if (!serving || street(book->currentCustomer(station)).timeToWait > 0.05f) continue;
              const int before = hub->incomeRef->totalIncome;
              // The same two steps as deliver, without its wait for the counter, which would let
              // time pass and miss the moment under test.
              book->checkOrderDeliver(station, hotdog, 1);
              if (book->allDeliverOrder()) book->creditCustomer(station);
              // Adds 1 only if the income rose, so an attempt that is refused does not count as a
              // payment.
              payments += hub->incomeRef->totalIncome > before;
            }
            // Placed in the predicate so that it is checked throughout the level and not just at
            // its end.
            EXPECT_GE(book->countCustomer, book->countIn[0] + book->countIn[1]);
            return hub->mainRef->isFinishGame;
          },
          150);
      // Without serving, payments stays 0, so nobody may be booked as done and all 8 must be lost.
      // With serving, the two counts may split the 8 in any way, but nobody may be missing or
      // counted twice.
      EXPECT_EQ(book->countCustomerDone, payments);
      EXPECT_EQ(book->countCustomerDone + book->countCustomersUnSatisfied, 8);
      EXPECT_EQ(book->countCustomer, 0);
    }
  }
}

TEST_F(Customers, OneLostOnTheStreetLeavesTheCounterAndTheQueueInOrder) {
  // Three different products, so a package fits just one of the customers and a mix-up in the
  // queue would show.
  enter(2, {wants(0, {{hotdog}}), wants(0, {{5}}), wants(0, {{6}})});
  d.wait(12);
  // Ends the second customer's patience by hand while the first still holds the counter.
  street(1).timeToWait = 0;
  d.wait(10);
  d.tap("openStation0");
  EXPECT_TRUE(counter(0).object().live());
  EXPECT_EQ(d.number("customersWaiting"), 1);
  deliver(0, hotdog);
  waitAtCounter(0);
  // The station must pass over lost customer 1 and go on to customer 2, who wants product 6.
  EXPECT_EQ(book->currentCustomer(0), 2);
  deliver(0, 6);
  waitForFinish(3);
  EXPECT_EQ(d.number("finishPanel/body/satisfied/number"), 2);
  EXPECT_EQ(d.number("finishPanel/body/unsatisfied/number"), 1);
}

TEST_F(Customers, OneBroughtByATutorialWaitsForever) {
  patience = 5;
  d.store().setInt(keys::isSeenCoreHelpMive, 0);
  d.store().setInt(keys::maxLevel, 31);
  enter(31, {wants(0, {{0}}), wants(1, {{0}})});
  book->startRoutine(book->comeMainFirstCustomer(1));
  // Twelve times the patience of 5 seconds. timeToWait must still be exactly 1, so it has not
  // begun to fall.
  d.wait(60);
  EXPECT_TRUE(book->canServe(1));
  EXPECT_EQ(street(1).timeToWait, 1);
  EXPECT_EQ(book->countCustomer, 1);
}

TEST_F(Customers, AnUnfinishedIntroductionHoldsUpNoOtherLevel) {
  for (const auto& [level, seenKey] : {std::pair{2, keys::isSeenCoreHelpHyper1},
                                       {32, keys::isSeenCoreHelpMive},
                                       {70, keys::isSeenCoreHelpBotiq}}) {
    d.store().setInt(seenKey, 0);
    d.store().setInt(keys::maxLevel, level);
    enter(level);
    d.wait(10);
    EXPECT_GT(book->countCustomer, 0) << level;
  }
}

TEST_F(Customers, FootprintsCostNewcomersPatience) {
  // The rows for levels 6 and 36 sit on both sides of a step: at level 6, 7 footprints cost
  // nothing and 8 leave 0.85, while at level 36 the step lies between 5 and 6.
  const struct {
    int level, footprints;
    float patience;
  } cases[] = {{6, 7, 1},  {6, 8, 0.85f},  {13, 7, 0.8f},  {22, 6, 0.75f},
               {36, 5, 1}, {36, 6, 0.85f}, {66, 5, 0.85f}, {82, 4, 0.75f}};
  for (const auto& row : cases) {
    enter(row.level, {wants(0, {{0}})});
    // Set before the customer is in place, because the cost shows in the patience they start with.
    // Reading it on the first frame InPlace keeps the normal decline within 0.001.
    hub->radepa->countRadepa = row.footprints;
    d.waitUntil([&] { return street(0).status == Status::InPlace; });
    EXPECT_NEAR(street(0).timeToWait, row.patience, 0.001) << row.level << " " << row.footprints;
  }
}

TEST_F(Customers, FootprintsFillTheFloorUntilItIsMopped) {
  const auto shown = [&] {
    return std::ranges::count_if(hub->radepa->radepa, [](const auto& slot) { return slot->object().live(); });
  };
  patience = 1;
  for (const int level : {2, 32}) {
    std::vector plan(13, wants(0, {{0}}));
    // The last customer is due at second 500 and so keeps the plan from running out while the
    // floor fills and is mopped.
    plan.push_back(wants(0, {{0}}, 500));
    enter(level, plan);
    d.wait(120);
    // The count goes on past the pictures: 13 footprints are counted, 12 are shown.
    EXPECT_EQ(hub->radepa->countRadepa, 13);
    EXPECT_EQ(shown(), 12);
    d.tap("btnClean");
    // Halfway through the mopping six pictures are gone, but the count is still the full 13. It
    // drops to 0 only later, so code that reads it sees the whole dirt until then.
    d.waitUntil([&] { return shown() == 6; });
    EXPECT_EQ(hub->radepa->countRadepa, 13);
    EXPECT_TRUE(hub->radepa->radepa[0]->object().live());
    d.waitUntil([&] { return hub->radepa->countRadepa == 0; });
    EXPECT_EQ(shown(), 0);
  }
}

TEST_F(Customers, SayEachLineOnceAndThenSkipATurn) {
  // Comes at second 150, long after the four requests, which take a little over 40 seconds.
  enter(2, {wants(0, {{hotdog}}, 150)});
  AudioManager& sounds = *hub->audioManager[0];
  std::vector<const Sound*> said;
  for (int request = 0; request < 4; ++request) {
    sounds.AssignAudioClip(3, eventEnum::general, {street(0).objDialog.get(), counter(0).objDialog.get()}, 0);
    d.frames(2);
    said.push_back(sounds.characterAudio->isPlaying() ? sounds.characterAudio->clip : nullptr);
    d.wait(10);
  }
  // The first two requests give different lines, the third gives silence and the fourth speaks
  // again.
  EXPECT_TRUE(said[0] && said[1] && said[0] != said[1]);
  EXPECT_TRUE(!said[2] && said[3]);
}

TEST_F(Customers, OnlyOneSpeaksAtATimeAndNoneWhenVoicesAreOff) {
  for (const int voices : {1, 0}) {
    d.store().setInt(keys::sfxCustomer, voices);
    enter(2, {wants(0, {{hotdog}}), wants(1, {{0}})});
    std::set<const Sound*> lines;
    for (int frame = 0; frame < 40 * 60; ++frame) {
      d.frames();
      ASSERT_FALSE(street(0).objDialog->shown() && street(1).objDialog->shown());
      for (const auto& sounds : hub->audioManager) {
        if (sounds->characterAudio->isPlaying()) lines.insert(sounds->characterAudio->clip);
      }
    }
    // The set holds clip pointers, so it counts different lines. Each comparison works both ways:
    // more than two with voices on, and none at all with them off.
    EXPECT_EQ(lines.size() > 2, voices == 1);
    EXPECT_EQ(lines.empty(), voices == 0);
  }
}

}  // namespace
}  // namespace kolvash
