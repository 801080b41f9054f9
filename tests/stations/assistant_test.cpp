// The assistant's errands and the power-ups within a level.
#include "progression/powerup_table.h"
#include "stations/at_station.h"
#include "stations/shelf.h"

namespace kolvash {
namespace {

using testing::Contains;

class Assistant : public AtStation {
protected:
  // The cast is unchecked, so both indices must name a shelf that really is a FruitShelf. The
  // product index is the one used in orders, such as 1 for chips at station 1.
  int stock(int at, int product) {
    return static_cast<FruitShelf*>(hub->fruitPreparation->shelf[at][product])->maxVolume;
  }
  int stored(const std::string& key) { return d.store().getInt(key); }
};

TEST_F(Assistant, MopsTheFloorAndTakesNoOtherErrandMeanwhile) {
  d.store().setInt(keys::dailyAchvDay, 5);
  int mops = 0;
  for (const StationKind kind : {Protein, Shoes}) {
    stand(recipeOf(kind));
    close();
    // The floor must be dirty first, or the zero after the errand would prove nothing.
    ASSERT_GT(hub->radepa->countRadepa, 0);
    d.tap("btnClean");
    EXPECT_FALSE(d.canTap("btnClean"));
    open();
    // The refill button inside the station is blocked by an errand begun outside it, and its
    // return marks the end of the mopping.
    EXPECT_FALSE(canTap("btnFullShelf"));
    d.waitUntil([&] { return canTap("btnFullShelf"); }, 11);
    EXPECT_EQ(hub->radepa->countRadepa, 0);
    ++mops;
    for (const std::string& key : {keys::mainAchv(14), keys::mainAchv(24), keys::dayTask(1)})
      EXPECT_EQ(stored(key), mops) << key;
  }
}

TEST_F(Assistant, ARefillOfTheVegetablesCountsAtThePressAndAtTheShelves) {
  d.store().setInt(keys::dailyAchvDay, 42);
  stand(recipeOf(Vegetables));
  tap("btnFullShelf");
  EXPECT_EQ(stored(keys::dayTask(2)), 1);
  d.wait(5);
  EXPECT_EQ(stored(keys::dayTask(2)), 2);
}

TEST_F(Assistant, TheFastOneRefillsTheOpenStationMopsAndThenRefillsBoth) {
  // Entering the level spends the selection. The count is 2 right after that and still 2 at the
  // end, so using the assistant costs nothing further.
  d.store().setInt(powerups::fastAssistant.selectKey(), 1);
  stand(recipeOf(Protein));
  EXPECT_EQ(powerups::fastAssistant.count(d.store()), 2);
  EXPECT_EQ(stored(powerups::fastAssistant.selectKey()), 0);
  EXPECT_THAT(d.events(), Contains("PowerUps:ShagerdSari:Selected"));
  take({"hotdog"});
  close();
  EXPECT_FALSE(d.visible("btnClean"));
  EXPECT_TRUE(d.canTap("btnFastFront"));
  // Redirects the path helpers to the other station without entering a new level, so the hotdog
  // taken at station 0 stays missing.
  station = 1;
  open();
  take({"chips"});
  EXPECT_FALSE(visible("btnFullShelf"));
  EXPECT_FALSE(d.visible("btnFastFront"));

  d.tap("btnFastStation");
  EXPECT_THAT(d.events(), Contains("PowerUps:ShagerdSari:Used"));
  d.wait(2);
  // Station 1 is open and is filled first: after two seconds its chips are back at 4 while the
  // hotdogs are still at 3. They follow two seconds later.
  EXPECT_EQ(std::pair(stock(0, hotdog), stock(1, 1)), std::pair(3, 4));
  EXPECT_FALSE(d.canTap("btnFastStation"));
  d.wait(2);
  EXPECT_EQ(stock(0, hotdog), 4);
  EXPECT_TRUE(d.canTap("btnFastStation"));
  d.waitUntil([&] { return hub->radepa->countRadepa == 0; }, 4);
  EXPECT_EQ(stored(keys::mainAchv(12)), 0);
  EXPECT_EQ(powerups::fastAssistant.count(d.store()), 2);
}

TEST_F(Assistant, TheDoubleTipIsSpentForOneLevelAndNeverBelowZero) {
  d.store().setInt(keys::countAnam2x, 0);
  d.store().setInt(powerups::doubleTip.selectKey(), 1);
  // The first level uses up the selection and pays a tip of 10; the second pays the plain 5. The
  // count begins at 0 and must not reach -1.
  for (const int tip : {10, 5}) {
    stand(recipeOf(Protein));
    load(recipeOf(Protein));
    runMachine();
    tap("machine");
    EXPECT_EQ(hub->incomeRef->totalIncome, incomeOf(0, hotdog) + tip);
    EXPECT_EQ(d.store().getInt(keys::countAnam2x), 0);
  }
}

TEST_F(Assistant, AChocolateNeedsACustomerInPlaceAndRestoresTheirPatience) {
  d.store().setInt(keys::countShokolat, 1);
  d.store().setInt(keys::maxLevel, 4);
  enter(4);
  open();
  EXPECT_FALSE(visible("btnShokolat"));

  d.store().setInt(keys::maxLevel, 5);
  enter(5, {wants(0, {{hotdog}})});
  open();
  tap("btnShokolat");
  // The customer isn't in place yet, so this first tap leaves the chocolate unspent.
  EXPECT_EQ(d.number(path("btnShokolat/count")), 1);
  d.wait(40);
  // Patience has to be clearly down beforehand, or a value above 0.99 would not show that it was
  // restored.
  ASSERT_LT(street(0).timeToWait, 0.5f);
  tap("btnShokolat");
  EXPECT_GT(street(0).timeToWait, 0.99f);
  EXPECT_EQ(counter(0).skeleton->current(), "khoshhali");
  EXPECT_EQ(d.store().getInt(keys::countShokolat), 0);
  EXPECT_EQ(std::ranges::count(d.events(), "PowerUps:Shokolat:Used"), 1);
  EXPECT_FALSE(canTap("btnShokolat"));
  EXPECT_TRUE(canTap("btnShokolat/btnAdd"));
}

}  // namespace
}  // namespace kolvash
