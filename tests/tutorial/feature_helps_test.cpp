/*
 * Plays levels in which a chosen help is still unseen, and checks what sets it off, which taps it
 * asks for and which events it logs. enter() starts a level with the help of the given key still
 * to come, and follow() does what the help asks and returns those taps in order. The triggers are
 * a customer to serve at an open station, the last unit of a shelf, wrong goods on a desk, and
 * footprints on the return to the shop front. The store lasts through a test, so a second round
 * shows whether a help comes again.
 */
#include "engine/button.h"
#include "level/customer_fruit.h"
#include "level/radepa.h"
#include "progression/powerup_table.h"
#include "stations/core_powerup.h"
#include "stations/fruit_preparation.h"
#include "stations/shelf.h"
#include "tutorial/taught_level.h"

namespace kolvash {
namespace {

using testing::ElementsAre;

class FeatureHelps : public TaughtLevel {
protected:
  // The place of the chips among the shelves of station 1.
  static constexpr int chips = 1;

  void takeChips(int count) {
    for (int i = 0; i < count; ++i) {
      d.tapWhenReady("shelves/chips");
      d.wait(0.6);
    }
  }
  /// Two bags of chips are nobody's order.
  void prepareWrongGoods() {
    d.tapWhenReady("openStation1");
    takeChips(2);
    d.tap("station1/desk");
  }
  // The count is written while the station is open, so that the way back through btnBack0 is what
  // finds it: 8 footprints start the help, 7 do not.
  void leaveStationWithFootprints(int count) {
    d.tapWhenReady("openStation0");
    hub->radepa->countRadepa = count;
    d.tap("btnBack0");
  }
  void expectShopInReach() {
    // The stations are opened from the shop front, so one that is still open is left first.
    if (const auto station = hub->openStation()) d.tap(*hub->mainRef->btnBacks[*station]);
    EXPECT_TRUE(d.canTap("openStation0"));
    EXPECT_TRUE(d.canTap("openStation1"));
  }
};

TEST_F(FeatureHelps, EachPowerUpIsTaughtOnceInItsLevel) {
  const std::string autoStep = "helpMarket1:TahvilAuto:step";
  const struct {
    int level;
    keys::Key key;
    // The taps that the help asks for, and the events that both rounds of the level log together.
    // At level 15 step 2 is logged twice, so three pages make four events.
    Ids asked, events;
  } cases[] = {
      {5,
       keys::isSeenCoreHelpShokolat,
       {"page", "chocolateHelp0"},
       numbered("helpMarket1:Shokolat:step", 1, 3)},
      {8, keys::isSeenCoreHelpShagerdSari, {"page"}, numbered("helpMarket1:Lvl8:ShagerSari", 1, 2)},
      {15,
       keys::isSeenCoreHelpTahvilAuto,
       {"page", "page", "page"},
       {autoStep + "1", autoStep + "2", autoStep + "2", autoStep + "3"}},
      {20, keys::isSeenCoreHelpAnam2X, {"page", "page"}, numbered("helpMarket1:Lvl20:Anam2X-", 1, 3)},
  };
  for (const auto& [level, key, asked, events] : cases) {
    SCOPED_TRACE(level);
    d.events().clear();
    // A chocolate help that was never finished takes none of the others' taps.
    d.store().setInt(keys::isSeenCoreHelpShokolat, 0);
    enter(level, key);
    EXPECT_EQ(follow(), asked);
    expectShopInReach();
    EXPECT_GT(Bot(d).play().stars, 0);
    // The same level again, without a key: a help that came back would add its events to the list
    // compared below.
    enter(level);
    Bot(d).play();
    EXPECT_EQ(helpEvents(d), events);
  }
}

TEST_F(FeatureHelps, TheChocolateHelpWaitsForACustomerAtItsStationAndHidesOnlyItsButton) {
  enter(5, keys::isSeenCoreHelpShokolat);
  const CustomerFruit& book = *hub->customerFruit;
  const auto& buttons = hub->corePowerup->shokolatButtons;
  d.tapWhenReady("openStation1");
  // The open station's chocolate button is hidden until its help has come, while that of station 0
  // keeps its shown flag.
  EXPECT_FALSE(d.visible("btnShokolat"));
  EXPECT_TRUE(buttons[0]->object().shown());
  // Looks at every frame, so that a help that starts before anybody can be served is caught at
  // once.
  while (!book.canServe(1)) {
    ASSERT_FALSE(help->running());
    d.frames();
  }
  d.waitUntil([this] { return help->running(); }, 2);
  EXPECT_THAT(follow(), ElementsAre("page", "chocolateHelp1"));
  d.frames();
  EXPECT_TRUE(d.visible("station1/btnShokolat"));
  EXPECT_TRUE(buttons[0]->object().shown());
  EXPECT_EQ(powerups::chocolate.count(d.store()), 5);
}

TEST_F(FeatureHelps, TheChocolateIsAskedForOnlyWhileSomebodyWaitsForIt) {
  enter(5, keys::isSeenCoreHelpShokolat);
  const CustomerFruit& book = *hub->customerFruit;
  d.tapWhenReady("openStation0");
  d.waitUntil([this] { return help->running() && !help->midStep(); }, 60);
  // The clock and the customers go on under this help: the first page is read until nobody is left to cheer.
  d.waitUntil([&] { return !book.canServe(0); }, 200);
  d.tap(*askedTap(d));
  // Stops when the help has ended or its hand is out between steps. Somebody must be waiting by
  // then, so the hand cannot have come out for an empty counter.
  playUntil([this] { return !help->running() || (help->handHelp->live() && !help->midStep()); });
  EXPECT_TRUE(book.canServe(0));
}

TEST_F(FeatureHelps, TheChocolateHelpIsNotShownOnTheShopFront) {
  enter(5, keys::isSeenCoreHelpShokolat);
  d.tapWhenReady("openStation0");
  d.tap("btnBack0");
  d.waitUntil([this] { return hub->customerFruit->canServe(0); }, 60);
  // A customer can be served by now, yet three seconds on the shop front pass without the help;
  // opening the station brings it.
  d.wait(3);
  EXPECT_FALSE(help->running());
  d.tap("openStation0");
  d.waitUntil([this] { return help->running(); }, 2);
  EXPECT_THAT(follow(), ElementsAre("page", "chocolateHelp0"));
  expectShopInReach();
}

TEST_F(FeatureHelps, TheLastItemOfAShelfTeachesTheRefill) {
  enter(2, keys::isSeenFullShelfHelp);
  auto& shelf = dynamic_cast<FruitShelf&>(*hub->fruitPreparation->shelf[1][chips]);
  // Cut down to two bags, so that the first leaves one and starts nothing, and the second empties
  // the shelf.
  shelf.maxVolume = 2;
  d.tapWhenReady("openStation1");
  takeChips(1);
  EXPECT_FALSE(help->running());
  takeChips(1);
  EXPECT_THAT(follow(), ElementsAre("page", "refillHelp1", "page"));
  EXPECT_EQ(helpEvents(d), numbered("helpMarket1:fullShelf:step", 1, 4));
  EXPECT_TRUE(d.visible("station1/btnFullShelf"));
  // Back at full capacity, which shows that the tap the help asked for did start a refill.
  d.waitUntil([&] { return shelf.maxVolume == shelf.capacity; });
}

TEST_F(FeatureHelps, WrongGoodsTeachTheTrashOnce) {
  enter(2, keys::isSeenTrashHelp);
  prepareWrongGoods();
  EXPECT_THAT(follow(), ElementsAre("page", "trashHelp1"));
  EXPECT_FALSE(hub->fruitPreparation->deskHoldsGoods(1));
  // The same mistake again: the trash can be tapped as usual, and the events stay at the three of
  // the first time.
  takeChips(2);
  d.tap("station1/desk");
  d.wait(2);
  EXPECT_TRUE(d.canTap("station1/btnTrash"));
  EXPECT_EQ(helpEvents(d), numbered("helpMarket1:trash:step", 1, 3));
}

TEST_F(FeatureHelps, MoreThanSevenFootprintsTeachTheMop) {
  enter(2, keys::isSeenCleanHelp);
  leaveStationWithFootprints(7);
  EXPECT_FALSE(help->running());
  leaveStationWithFootprints(8);
  EXPECT_THAT(follow(), ElementsAre("page", "cleanHelp"));
  EXPECT_EQ(helpEvents(d), numbered("helpMarket1:clean:step", 1, 3));
  EXPECT_TRUE(d.visible("btnClean"));
  expectShopInReach();
  d.waitUntil([this] { return hub->radepa->countRadepa == 0; });
}

TEST_F(FeatureHelps, TheTaughtMopWorksWhileTheAssistantIsStillRefilling) {
  enter(2, keys::isSeenCleanHelp);
  d.tapWhenReady("openStation0");
  // The errand is begun first and still runs when the help asks for the mop; the footprints must
  // go all the same.
  d.tapWhenReady("station0/btnFullShelf");
  hub->radepa->countRadepa = 8;
  d.tap("btnBack0");
  followTutorial(d);
  d.waitUntil([this] { return hub->radepa->countRadepa == 0; });
}

TEST_F(FeatureHelps, AHelpThatFallsDueDuringAnotherComesAtItsNextTrigger) {
  // Leaves two helps to come, since enter() below names only that of level 1.
  d.store().setInt(keys::isSeenCleanHelp, 0);
  enter(1, keys::isSeenCoreHelpHyper1);
  playUntil([this] { return help->step == 10; });
  hub->radepa->countRadepa = 8;
  follow();
  // The help that fell due has neither broken in nor followed on by itself; the return through
  // btnBack1 starts it.
  EXPECT_THAT(helpEvents(d), testing::Each(testing::HasSubstr(":Lvl1")));
  d.tap("btnBack1");
  EXPECT_THAT(follow(), ElementsAre("page", "cleanHelp"));
}

TEST_F(FeatureHelps, AHelpOutlivesTheViewThatStartedIt) {
  enter(2, keys::isSeenTrashHelp);
  prepareWrongGoods();
  // Closes the station under the running help. Its steps must still lead to the end, where the key
  // is set to 1.
  hub->close(1);
  followTutorial(d);
  EXPECT_EQ(d.store().getInt(keys::isSeenTrashHelp), 1);
  expectShopInReach();
}

}  // namespace
}  // namespace kolvash
