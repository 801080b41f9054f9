/*
 * Tests how power-ups are chosen before a level, bought in packs and put into slots. Stock and
 * choice are separate stored numbers: choosing sets the second and leaves the first alone. The
 * tests store levels, stock and gems before opening a panel, then compare what is shown with what
 * is stored. Prices and pack sizes come from the game's own offers, so a change to those does not
 * break the tests.
 */
#include "progression/power_up_select.h"
#include "progression/powerup_engine.h"
#include "progression/wheel_fortune_script.h"
#include "support/prelevel.h"

namespace kolvash {
namespace {

class Powerups : public PreLevelTest {
protected:
  // Both level keys are set, so the map opens with this level within reach. They must be stored
  // before the scene loads.
  void openLevelPanel(int level) {
    set("maxLevel", level);
    set("nowLevel", level);
    d.load("Main");
    d.tapWhenReady("btnPlay");
    d.tapWhenReady("level" + std::to_string(level));
    d.wait(0.5);
  }
  PowerupOffer offer(int index) { return readPowerupOffers(d.game())[index]; }
};

TEST_F(Powerups, TapsToggleTheChoiceAndReopeningThePanelClearsIt) {
  openLevelPanel(15);
  EXPECT_EQ(d.number("powerups/TahvilAuto/button/count"), 3);
  // The tick takes the place of the stock count on the button, so exactly one of the two is
  // visible after each tap.
  for (const bool chosen : {true, false, true}) {
    d.tap("TahvilAuto/button");
    EXPECT_EQ(get("countTahvilAutoselect"), chosen);
    EXPECT_EQ(d.visible("TahvilAuto/button/tick"), chosen);
    EXPECT_NE(d.visible("TahvilAuto/button/count"), chosen);
  }
  EXPECT_EQ(get("countShagerdSariselect"), 0);

  // A notice of its own comes under a neutral title, not the one that the last message left.
  d.find<WheelFortuneScript>().ManageGift(WheelPrize::Chocolate);
  // The prize message leaves its own title in the shared panel, which the next notice has to
  // replace.
  d.tapWhenReady("panelMessage/body/ok");
  d.tap("Anam2x/button");
  EXPECT_TRUE(d.shows("اين پاورآپ در مرحله 20 باز مي شود."));
  EXPECT_EQ(d.text("panelMessage/body/title"), "توجه");
  EXPECT_EQ(get("countAnam2xselect"), 0);
  d.tapWhenReady("panelMessage/body/ok");

  d.tapWhenReady("panelLevel/body/close");
  d.tapWhenReady("level15");
  EXPECT_EQ(get("countTahvilAutoselect"), 0);
  // Choosing and then dropping the choice has used up nothing.
  EXPECT_EQ(get("countTahvilAuto"), 3);
}

TEST_F(Powerups, AnEmptyStockCannotBeChosenUntilAPackIsBought) {
  // One gem short at first, then the exact price: the refusal must leave the stock at 0, and the
  // purchase must bring the gems to 0.
  const PowerupOffer pack = offer(1);
  set("countTahvilAuto", 0);
  set("gem", pack.gem - 1);
  openLevelPanel(15);
  EXPECT_FALSE(d.canTap("TahvilAuto/button"));
  d.tap("TahvilAuto/btnAdd");
  d.tapWhenReady("btnBuy");
  EXPECT_TRUE(d.shows("الماس به مقدار"));
  EXPECT_EQ(get("countTahvilAuto"), 0);
  d.tapWhenReady("panelGoToShop/body/ok");

  set("gem", pack.gem);
  // The pack's panel is still open after the refusal, so the purchase needs no second tap on the
  // add button.
  d.tapWhenReady("btnBuy");
  EXPECT_EQ(d.number("balances/gems"), 0);
  EXPECT_EQ(d.number("powerups/TahvilAuto/button/count"), pack.countAdd);
  EXPECT_THAT(d.events(), testing::Contains("PowerUps:TahvilAuto:Buy"));
  d.tap("TahvilAuto/button");
  EXPECT_EQ(get("countTahvilAutoselect"), 1);
}

// At level 5 the fourth card can be bought, but the first opens at level 8. Tapping that one gives
// a notice and no buy button.
TEST_F(Powerups, TheShopShowsTheStockAndSellsOnlyWhatIsOpen) {
  set("maxLevel", 5);
  d.load("Main");
  d.tapWhenReady("btnPowerups");
  EXPECT_EQ(d.text("card3/stock"), "موجودي: ۵");
  d.tapWhenReady("card0/btnOffer");
  EXPECT_TRUE(d.shows("مرحله 8"));
  EXPECT_FALSE(d.visible("btnBuy"));
  d.tapWhenReady("panelMessage/body/ok");

  d.tapWhenReady("card3/btnOffer");
  d.tapWhenReady("btnBuy");
  EXPECT_EQ(d.number("card3/stock"), 5 + offer(3).countAdd);
  EXPECT_EQ(get("gem"), gems - offer(3).gem);
}

TEST_F(Powerups, BuyingChocolateOnTheWayKeepsTheChoice) {
  set("countAnam2xselect", 1);
  openUpgrades(20);
  d.tap("Shokolat/button");
  d.tapWhenReady("panelAddPowerup/body/btnBuy");
  EXPECT_EQ(d.number("Shokolat/button/count"), 5 + offer(3).countAdd);
  EXPECT_EQ(get("countAnam2xselect"), 1);
}

// The stored number decides how many slots look open: none for 0, the first for 1, all three for
// 9. The tapped slot answers with the same notice in each case.
TEST_F(Powerups, TheSlotsAreComingSoonWhateverNumberIsStored) {
  for (const int stored : {0, 1, 9}) {
    set("powerupCount", stored);
    openLevelPanel(8);
    for (const int slot : {0, 1, 2}) {
      EXPECT_EQ(d.visible("slot" + std::to_string(slot) + "/open"), slot < stored);
    }
    d.tap("slot1");
    EXPECT_TRUE(d.shows("اين امکان به زودي اضافه مي شود"));
  }
}

TEST_F(Powerups, FillingASlotAgainPutsItsPowerUpBackOnTheList) {
  openLevelPanel(20);
  const auto& picker = d.find<PowerUpSelect>();
  // Four power-ups share the list and the slot. The first pick takes one and leaves three. The
  // second pick takes the new first entry and returns the earlier one to the end, so the list has
  // three again.
  for (const char* held : {"countShagerdSari", "countTahvilAuto"}) {
    // Nothing opens a slot's list yet.
    d.object("slot0/list").show();
    d.tap("slot0/list/entry0");
    EXPECT_EQ(picker.selectPowerUp[0].name, held);
    EXPECT_EQ(picker.allPowerUp.size(), 3u);
    EXPECT_FALSE(d.visible("slot0/list"));
  }
  EXPECT_EQ(picker.allPowerUp.back().name, "countShagerdSari");
}

}  // namespace
}  // namespace kolvash
