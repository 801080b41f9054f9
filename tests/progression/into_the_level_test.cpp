// What is bought and chosen on the way to a level, as it shows in that level.
#include "drive/bot.h"
#include "engine/image.h"
#include "level/customer_fruit.h"
#include "progression/powerup_engine.h"
#include "stations/core_powerup.h"
#include "support/prelevel.h"

namespace kolvash {
namespace {

class IntoTheLevel : public PreLevelTest {
protected:
  // One life is enough for the entry, so Play is not refused whatever an earlier level used up.
  void enter(std::string_view shop) {
    set("life", 1);
    d.tapWhenReady("canvasInterior/btnPlay");
    waitForScene(shop);
    d.wait(0.5);
  }
  /// From a new launch, by taps alone.
  void walkIn(int level, const std::string& powerup = {}) {
    // The levels are set between the restart and the start, so the new launch finds them. The walk
    // ends in Hypermarket, so only levels of that shop can be passed.
    d.restart();
    set("maxLevel", level);
    set("nowLevel", level);
    d.start();
    d.tapWhenReady("btnPlay");
    d.tapWhenReady("level" + std::to_string(level));
    if (!powerup.empty()) d.tapWhenReady(powerup + "/button");
    d.tapWhenReady("btnStart");
    d.tapWhenReady("canvasUpgrade/btnNext");
    enter("Hypermarket");
  }
  // Visibility alone would accept the wrong picture, so the sprite is compared with the one for
  // the level.
  bool showsItem(const std::string& name, int level) {
    return d.visible("interior/" + name) &&
           d.find<Image>("interior/" + name).sprite ==
               d.game().sprite("interior/" + name + "/" + std::to_string(level));
  }
};

TEST_F(IntoTheLevel, AnUpgradedProductEarnsMoreAfterARestart) {
  walkIn(2);
  const LevelResult plain = Bot(d).play();
  openUpgrades(2);
  d.tap("tab1");
  d.tap("hotdog");
  d.tap("btnUpgrade");
  walkIn(2);
  const LevelResult upgraded = Bot(d).play();
  // Income can be compared only if both runs served equally many customers.
  ASSERT_EQ(upgraded.served, plain.served);
  EXPECT_GT(upgraded.income, plain.income);
}

TEST_F(IntoTheLevel, BuiltItemsStandInTheShopAndBringCustomersAndPatience) {
  walkIn(4);
  const int customers = d.find<CustomerFruit>().countCustomers;
  const auto patience = d.find<CustomerFruit>().timeToWaitLevel;
  EXPECT_FALSE(d.visible("interior/kolerGazi"));

  openInterior(4);
  build("kolerGazi");
  // Covers the whole hour of this build, which then completes on the way into the level.
  d.jumpClock(std::chrono::hours(1));
  walkIn(4);
  EXPECT_TRUE(showsItem("kolerGazi", 1));
  EXPECT_FALSE(d.visible("interior/saat"));
  EXPECT_EQ(d.find<CustomerFruit>().countCustomers, customers + 1);
  EXPECT_GT(d.find<CustomerFruit>().timeToWaitLevel, patience);
}

// GoldanFruit gets its 40 after the interior has opened, so the level itself must limit it to the
// picture of level 3. At level 0 some items show a basic picture and others nothing. The
// mannequin's running build still shows level 1.
TEST_F(IntoTheLevel, TheLaterShopsShowEachItemAtItsLevel) {
  set("SayebanFruit", 2);
  openInterior(31);
  set("GoldanFruit", 40);
  enter("FruitShop");
  d.wait(1.1);
  EXPECT_TRUE(showsItem("SayebanFruit", 2));
  EXPECT_TRUE(showsItem("GoldanFruit", 3));
  EXPECT_TRUE(showsItem("TabloFruit", 0));
  EXPECT_FALSE(d.visible("interior/TabloNeonFruit"));

  set("mankanBoutique", 1);
  openInterior(61);
  build("mankanBoutique");
  enter("Boutique");
  EXPECT_TRUE(showsItem("mankanBoutique", 1));
  EXPECT_TRUE(showsItem("farshBoutique", 0));
  EXPECT_EQ(d.find<Image>("interior/losterBoutique").sprite, nullptr);
}

// Each powerup is chosen in one run only. The fast front button is gone again in the last run, so
// a choice doesn't carry over to the next level.
TEST_F(IntoTheLevel, EachChosenPowerupIsSpentOnceAndChangesTheLevel) {
  walkIn(20);
  EXPECT_FALSE(d.visible("btnFastFront"));
  const LevelResult plain = Bot(d).play();

  walkIn(20, "Anam2x");
  EXPECT_GT(Bot(d).play().income, plain.income);
  walkIn(20, "ShagerdSari");
  EXPECT_TRUE(d.visible("btnFastFront"));
  walkIn(20, "TahvilAuto");
  EXPECT_TRUE(d.find<Corepowerup>().autoDeliver);
  EXPECT_FALSE(d.visible("btnFastFront"));
  for (const char* stock : {"countAnam2x", "countShagerdSari", "countTahvilAuto"}) EXPECT_EQ(get(stock), 2);
}

// The panel stops game time while it is open, and both closing it and buying must start time
// again. One gem too few buys nothing; the exact price leaves 0 gems and fills the button.
TEST_F(IntoTheLevel, ChocolateIsSoldWhileTimeStands) {
  const PowerupOffer pack = readPowerupOffers(d.game())[powerups::chocolateIndex];
  set("countShokolat", 0);
  walkIn(6);
  set("gem", pack.gem - 1);
  d.tapWhenReady("openStation0");
  d.tapWhenReady("station0/btnShokolat/btnAdd");
  d.wait(1);
  EXPECT_EQ(d.game().timeScale, 0);
  d.tap("btnBuy");
  EXPECT_EQ(get("countShokolat"), 0);
  d.tap("panelAddPowerup/body/close");
  EXPECT_EQ(d.game().timeScale, 1);

  set("gem", pack.gem);
  d.tapWhenReady("station0/btnShokolat/btnAdd");
  d.wait(1);
  d.tap("btnBuy");
  d.wait(1);
  EXPECT_EQ(d.game().timeScale, 1);
  EXPECT_FALSE(d.visible("panelAddPowerup"));
  EXPECT_EQ(get("gem"), 0);
  EXPECT_EQ(d.number("station0/btnShokolat"), pack.countAdd);
  EXPECT_THAT(d.events(), testing::Contains("PowerUps:Shokolat:Buy"));
}

}  // namespace
}  // namespace kolvash
