/*
 * Tests the shop items that are built over time, from payment through the countdown to the bonus
 * in the shop's totals. A build is held in the store as the item's level, a Chorno flag while it
 * runs and a Remain string with its end, and these keys must carry it through restarts, clock
 * changes and ads. Most tests open the interior of a level, build, then let time pass or pay gems
 * to finish, and read the keys and the screen.
 */
#include "online/house_ads.h"
#include "progression/interior_table.h"
#include "shell/moment.h"
#include "support/prelevel.h"

namespace kolvash {
namespace {

using namespace std::chrono_literals;

class Interior : public PreLevelTest {
protected:
  // Returns a copy, so the result stays usable after d.restart(). An unknown name throws, which
  // keeps a misspelt item from passing as an empty one.
  InteriorInfo info(std::string_view name) {
    for (const int shop : {0, 1, 2}) {
      for (const InteriorInfo& item : d.game().service<InteriorTable>().items(shop)) {
        if (item.name == name) return item;
      }
    }
    throw Fault("no such item");
  }
  void skip(const std::string& item) { d.tapWhenReady(item + "/timer/strip/btnFinish"); }
};

TEST_F(Interior, ABuildIsPaidForCountsDownAndAddsItsBonusOnce) {
  const InteriorInfo vase = info("goldan");
  const InteriorStep step = vase.steps[0];
  ASSERT_EQ(step.timeOfUpgrade, 60);
  set("dailyAchvDay", 12);
  openInterior(3);
  build("goldan");
  EXPECT_EQ(get("coin"), coins - step.price.coin);
  EXPECT_EQ(get("gem"), gems - step.price.gem);
  EXPECT_EQ(get("mainAchv28"), step.price.coin);
  EXPECT_EQ(get("goldanChorno"), 1);
  // The end of the build as year, day of the year counted from 1, hour, minute and second. Day 69
  // of 2025 is 10 March, and 12:01:00 is one minute after the start.
  EXPECT_EQ(d.store().getString("goldanRemain"), "2025,69,12,1,0");
  EXPECT_EQ(d.device().scheduled.at(vase.id).message, step.notoficationMessage);
  EXPECT_THAT(d.events(), testing::ElementsAre("InteriorUpgrade:goldan:upgrdae1"));
  EXPECT_FALSE(d.visible("panelInfo"));
  EXPECT_EQ(d.text("goldan/timer/strip/time"), "00:01:00");
  EXPECT_EQ(d.number("goldan/timer/strip/btnFinish"), step.gemForSkip);

  d.tap("goldan/picture");
  EXPECT_FALSE(d.visible("btnBuy")) << "a running build is for sale again";
  // About 5.5 of the 60 seconds are left, shown rounded up as 6, and the price to finish has
  // dropped to its last gem.
  d.wait(54.5);
  EXPECT_EQ(d.text("goldan/timer/strip/time"), "00:00:06");
  EXPECT_EQ(d.number("goldan/timer/strip/btnFinish"), 1);
  // Just past the end the price is 0 but the level is not yet raised; that takes one more tick of
  // the countdown.
  d.wait(6);
  EXPECT_EQ(d.number("goldan/timer/strip/btnFinish"), 0);
  EXPECT_EQ(get("goldan"), 0);
  d.wait(1);
  EXPECT_EQ(get("goldan"), 1);
  EXPECT_EQ(get("goldanChorno"), 0);
  EXPECT_EQ(get("dayTask2"), 1);
  EXPECT_TRUE(d.visible("goldan/effectUpgrade"));
  EXPECT_FALSE(d.visible("goldan/timer"));

  // Opening the screen again must not add the bonus a second time.
  d.restart();
  openInterior(3);
  EXPECT_EQ(get("addTipAmount"), step.addTipAmount);
  d.tap("goldan/card");
  EXPECT_FALSE(d.visible("btnBuy"));
}

// One gem short leaves the build running, and the exact price finishes it and cancels its
// notification.
TEST_F(Interior, GemsEndABuildAtOnceAndItsCountdownAddsNothingLater) {
  const InteriorInfo vase = info("goldan");
  openInterior(3);
  build("goldan");
  set("gem", vase.steps[0].gemForSkip - 1);
  skip("goldan");
  EXPECT_TRUE(d.shows("الماس به مقدار"));
  EXPECT_EQ(get("goldanChorno"), 1);
  d.tapWhenReady("panelGoToShop/body/ok");

  set("gem", vase.steps[0].gemForSkip);
  skip("goldan");
  EXPECT_EQ(get("gem"), 0);
  EXPECT_EQ(get("goldan"), 1);
  EXPECT_FALSE(d.device().scheduled.contains(vase.id));
  // Longer than the whole 60-second build, so a countdown still running after the skip would have
  // added the bonus twice by now.
  d.wait(70);
  EXPECT_EQ(get("addTipAmount"), vase.steps[0].addTipAmount);
}

// The two items share an id, so the id alone can't tell their notifications apart. Finishing the
// mannequin must leave the neon sign's message in place.
TEST_F(Interior, ItemsOfTwoShopsWithOneIdKeepTheirOwnNotifications) {
  const InteriorInfo neon = info("TabloNeonFruit"), mannequin = info("mankanBoutique");
  ASSERT_EQ(neon.id, mannequin.id);
  openInterior(31);
  build(neon.name);
  openInterior(61);
  build(mannequin.name);
  EXPECT_EQ(d.device().scheduled.size(), 2u);
  skip(mannequin.name);
  ASSERT_EQ(d.device().scheduled.size(), 1u);
  EXPECT_EQ(d.device().scheduled.at(neon.id).message, neon.steps[0].notoficationMessage);
}

// Each amount is one below the price. The gems stay short in the second round too, so its coin
// warning also shows that coins are checked first.
TEST_F(Interior, RefusesForCoinsAndForGems) {
  const Price price = info("saat").steps[0].price;
  for (const auto& [key, amount, lacking] :
       {std::tuple{"gem", price.gem, "الماس"}, {"coin", price.coin, "سکه"}}) {
    set(key, amount - 1);
    openInterior(3);
    build("saat");
    EXPECT_TRUE(d.shows(std::string(lacking) + " به مقدار"));
    EXPECT_EQ(get(key), amount - 1);
    EXPECT_EQ(get("saatChorno"), 0);
  }
}

TEST_F(Interior, ABuildTakesItsRealTimeOverTheNewYearAClosedGameAndTheOtherScreen) {
  ASSERT_EQ(info("kolerGazi").steps[0].timeOfUpgrade, 3600);
  set("dailyAchvDay", 12);
  d.setClock(2025, 12, 31, 23, 30);
  openInterior(3);
  build("kolerGazi");
  // 23:30 on 31 December plus 3600 seconds is 00:30 on day 1 of 2026.
  EXPECT_EQ(d.store().getString("kolerGaziRemain"), "2026,1,0,30,0");

  d.tap("btnBack");
  d.setClock(2025, 12, 31, 23, 50);
  d.tap("btnNext");
  EXPECT_EQ(d.text("kolerGazi/timer/strip/time"), "00:40:00");
  // 40:00 less 2.5 seconds is 39:57.5, which is shown rounded up.
  d.wait(2.5);
  EXPECT_EQ(d.text("kolerGazi/timer/strip/time"), "00:39:58");

  d.restart();
  // By the stored end more than 48 hours would now remain; the wait is cut to the build's full
  // hour.
  d.jumpClock(-48h);
  openInterior(3);
  EXPECT_EQ(d.text("kolerGazi/timer/strip/time"), "01:00:00");

  d.restart();
  // One minute past the end, so the build completes as the screen opens.
  d.setClock(2026, 1, 1, 0, 31);
  openInterior(3);
  EXPECT_EQ(get("kolerGazi"), 1);
  EXPECT_EQ(get("addCustomer"), 1);
  EXPECT_EQ(get("dayTask2"), 0);
}

TEST_F(Interior, ABuildFollowsTheClockWhileAdsHoldTheGameStill) {
  set("life", 1);
  writeMoment(d.store(), keys::timeLife, d.now() + 15min);
  for (const auto& [level, item] : {std::pair{3, "goldan"}, {31, "TabloFruit"}}) {
    openInterior(level);
    build(item);
    // Measured in unscaled time, which goes on while an ad holds the game's own time still.
    const double done = d.game().unscaledTime() + info(item).steps[0].timeOfUpgrade;
    d.tap("btnHearts");
    for (int ad = 0; ad < 3; ++ad) {
      d.tapWhenReady("btnLifeVideo");
      d.wait(HouseAds::duration - 0.5);
      d.tap("panelAd/body/close");
    }
    d.tapWhenReady("panelHeart/body/close");
    d.tapWhenReady(std::string(item) + "/picture");
    d.waitUntil([&] { return d.game().unscaledTime() >= done - 4; }, 400);
    // Leaves about 3.5 seconds, shown as 4. The five seconds waited below then pass the end by
    // about 1.5.
    d.wait(0.5);
    EXPECT_EQ(get(item), 0) << item;
    EXPECT_EQ(d.text(std::string(item) + "/timer/strip/time"), "00:00:04") << item;
    d.wait(5);
    EXPECT_EQ(get(item), 1) << item;
  }
}

// An end that can't be read, or none at all, counts as reached, so both builds complete to level
// 1. A level of 7 is brought down to the top level 2 even with a build flagged, and -2 is brought
// up to 0.
TEST_F(Interior, DamagedKeysCompleteABuildAndNeverPassTheTopLevel) {
  set("SayebanFruitChorno", 1);
  d.store().setString("SayebanFruitRemain", "soon");
  set("TabloFruitChorno", 1);
  set("TabloNeonFruit", 7);
  set("TabloNeonFruitChorno", 1);
  set("GoldanFruit", -2);
  openInterior(31);
  EXPECT_EQ(get("SayebanFruit"), 1);
  EXPECT_EQ(get("TabloFruit"), 1);
  EXPECT_EQ(get("TabloNeonFruit"), 2);
  EXPECT_EQ(get("addCustomerFruit"), 0);
  EXPECT_EQ(get("GoldanFruit"), 0);
  EXPECT_FALSE(d.visible("timer"));
}

TEST_F(Interior, EveryItemIsBuiltLevelByLevelIntoItsOwnShopsTotals) {
  set("coin", 99999);
  set("gem", 9999);
  for (const ShopInfo& shop : d.game().service<Catalog>().shops()) {
    openInterior(shop.levelBegin);
    int patience = 0, tip = 0;
    for (const InteriorInfo& item : d.game().service<InteriorTable>().items(shop.index)) {
      for (const InteriorStep& step : item.steps) {
        const int before = get("coin");
        build(item.name);
        skip(item.name);
        // Compared after the skip, so this also proves that finishing early takes no coins.
        EXPECT_EQ(before - get("coin"), step.price.coin) << item.name;
        patience += step.addTime;
        tip += step.addTipAmount;
      }
      EXPECT_EQ(get(item.name), item.topLevel());
      d.tap(item.name + "/picture");
      EXPECT_FALSE(d.visible("btnBuy")) << item.name;
    }
    // The totals are read through the shop's own key names, so a bonus credited to another shop
    // would show up here as a wrong sum.
    EXPECT_EQ(get(shop.strAddCustomer), 2);
    EXPECT_EQ(get(shop.strAddTime), patience);
    EXPECT_EQ(get(shop.strAddTipAmount), tip);
  }
}

TEST_F(Interior, ThePanelFollowsOnlyTheItemThatItShows) {
  set("TabloFruit", 2);
  openInterior(31);
  build("TabloNeonFruit");
  build("GoldanFruit");
  d.tap("TabloNeonFruit/picture");
  d.wait(1);
  EXPECT_EQ(d.text("column/timer/time"), d.text("TabloNeonFruit/timer/strip/time"));
  EXPECT_TRUE(d.visible("twoLevels"));
  EXPECT_FALSE(d.canTap("price/btnUpgrade"));

  for (const auto& [item, pips] : {std::pair{"TabloFruit", true}, {"SayebanFruit", false}}) {
    d.tapWhenReady("panelInfo/body/close");
    d.tapWhenReady(std::string(item) + "/btnOffer");
    // Two builds keep ticking behind the panel. Several ticks are watched, because one of them
    // could overwrite the panel with its own item's state.
    for (int tick = 0; tick < 4; ++tick) {
      d.wait(0.5);
      EXPECT_TRUE(d.canTap("price/btnUpgrade"));
      EXPECT_FALSE(d.visible("twoLevels"));
      EXPECT_EQ(d.visible("threeLevels/pip1/lit"), pips);
    }
  }

  // A build that ends under its open panel leaves nothing there to pay for again.
  d.tap("panelInfo/body/close");
  d.tapWhenReady("GoldanFruit/picture");
  d.waitUntil([&] { return get("GoldanFruit") == 1; }, 130);
  EXPECT_FALSE(d.visible("panelInfo"));
}

// On day 85 the first counter sums the gems spent on both the step and the skip. On day 90 it is
// worked out anew from the item levels: buying a first step gives 0, and buying the second gives 1
// at once, before that build ends.
TEST_F(Interior, StepsAndSkipsCountForTheDailyMissions) {
  set("dailyAchvDay", 85);
  openInterior(61);
  build("losterBoutique");
  skip("losterBoutique");
  EXPECT_EQ(get("dayTask1"), gems - get("gem"));
  EXPECT_EQ(get("dayTask2"), 1);

  set("dailyAchvDay", 90);
  set("mankanBoutique", 1);
  build("ayeneBoutique");
  EXPECT_EQ(get("dayTask1"), 0);
  skip("ayeneBoutique");
  build("ayeneBoutique");
  EXPECT_EQ(get("dayTask1"), 1);
}

}  // namespace
}  // namespace kolvash
