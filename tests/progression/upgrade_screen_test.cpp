/*
 * Tests the upgrade screen: its cards and tabs, what an upgrade costs and records, and which card
 * it opens on. Levels run from 1 to 3, and the value for a level is found at index level - 1 in
 * the catalog entry. Tests store a level, balances or card levels, open the screen and compare
 * labels and stored keys with that entry. The screen reads the store when it opens, so card levels
 * have to be set beforehand.
 */
#include "progression/product_eleman.h"
#include "progression/product_manager.h"
#include "support/prelevel.h"

namespace kolvash {
namespace {

class UpgradeScreen : public PreLevelTest {
protected:
  const Upgradable& entry(std::string_view name) { return d.game().service<Catalog>().named(name); }
  /// The whole card lies in its list's window.
  bool inView(const ProductEleman& card) {
    // The card names its own category, and the list to measure against is that category's scroll
    // view.
    const ScrollView& list = *card.productManager.categories[card.indexCatSug].srcPanel;
    const Rect window = list.worldArea(), area = card.object().get<Button>()->worldArea();
    // One unit of slack at either edge allows for rounding in the layout.
    return card.object().live() && area.min.y >= window.min.y - 1 && area.max.y <= window.max.y + 1;
  }
};

TEST_F(UpgradeScreen, UpgradesACardToTheTopAndKeepsItOverARestart) {
  // Copied, because the values are still needed after the restart, when a reference into the
  // earlier game's catalog need not be valid.
  const Upgradable chips = entry("chips");
  const auto [first, second] = chips.prices;
  set("dailyAchvDay", 3);
  openUpgrades(1);
  EXPECT_EQ(d.find<ProductManager>().productEleman[1]->item.name, "chips");
  d.tap("chips");
  EXPECT_EQ(d.number("values/before"), chips.values[0]);
  EXPECT_EQ(d.number("values/after"), chips.values[1]);
  EXPECT_EQ(d.number("priceCoin"), first.coin);
  // The first upgrade costs coins alone and the second also gems, so the two price displays take
  // turns.
  EXPECT_FALSE(d.visible("priceCoinGem"));

  d.tap("btnUpgrade");
  EXPECT_EQ(get("chipsIncome"), chips.values[1]);
  EXPECT_THAT(d.store().getString("upgradeProductList"), testing::HasSubstr(chips.title));
  EXPECT_EQ(d.number("priceCoinGem/gem"), second.gem);
  EXPECT_FALSE(d.visible("priceCoin"));
  d.wait(1);
  // Bought one second after the first. At the check below, the first effect is two seconds old and
  // the second is one. A timer left over from the first purchase would already have hidden the
  // effect.
  d.tap("btnUpgrade");
  d.wait(1);
  EXPECT_TRUE(d.visible("info/effect")) << "the first upgrade's timer cut the second effect short";
  d.wait(0.6);
  EXPECT_FALSE(d.visible("info/effect"));

  EXPECT_EQ(get("coin"), coins - first.coin - second.coin);
  EXPECT_EQ(get("gem"), gems - second.gem);
  EXPECT_TRUE(d.shows(std::to_string(get("coin"))));
  // Two upgrades raise each of these counters by two, while the counters for spending below add up
  // the amounts.
  for (const char* count : {"mainAchv4", "mainAchv17", "mainAchv30"}) EXPECT_EQ(get(count), 2) << count;
  EXPECT_EQ(get("dayTask2"), 2);
  EXPECT_EQ(get("mainAchv28"), first.coin + second.coin);
  EXPECT_EQ(get("mainAchv21"), second.gem);
  EXPECT_THAT(d.events(),
              testing::ElementsAre("InteriorUpgrade:chips:upgrdae2", "InteriorUpgrade:chips:upgrdae3"));

  d.restart();
  openUpgrades(1);
  d.tap("tab0");
  d.tap("chips");
  // At the top there is one value left to show and nothing to buy, so the before and after values,
  // the prices and the button disappear.
  EXPECT_EQ(d.number("values/full"), chips.values[2]);
  EXPECT_TRUE(d.visible("chips/levels/pip3/lit"));
  for (const char* gone : {"active/btnUpgrade", "priceCoin", "priceCoinGem", "arrows", "values/before"}) {
    EXPECT_FALSE(d.visible(gone)) << gone;
  }
}

TEST_F(UpgradeScreen, RefusesForCoinsFirstThenForGemsAndSellsAtTheExactPrice) {
  const Price price = entry("dastgahDokhtProtein").prices[0];
  openUpgrades(1);
  d.tap("tab2");
  // In the first round both balances are one short, and the notice names the coins. In the second
  // the coins suffice and the gems are named. Neither refusal may change anything in the store.
  for (const auto& [coin, lacking] : {std::pair{price.coin - 1, "سکه"}, {price.coin, "الماس"}}) {
    set("coin", coin);
    set("gem", price.gem - 1);
    const Store::Values before = d.store().values();
    d.tapWhenReady("btnUpgrade");
    EXPECT_TRUE(d.shows(std::string(lacking) + " به مقدار"));
    EXPECT_EQ(d.store().values(), before);
    d.tapWhenReady("panelGoToShop/body/ok");
  }
  set("gem", price.gem);
  d.tapWhenReady("btnUpgrade");
  EXPECT_EQ(get("dastgahDokhtProteinTime"), entry("dastgahDokhtProtein").values[1]);
  // The exact price is enough and leaves nothing of either.
  EXPECT_EQ(get("coin") + get("gem"), 0);
}

TEST_F(UpgradeScreen, ALockedCardOnlyTellsWhenItOpens) {
  openUpgrades(1);
  d.tap("roghan");
  EXPECT_EQ(d.text("inactive/text"), "روغن در مرحله ۲ باز مي شود");
  EXPECT_FALSE(d.canTap("btnUpgrade"));
  EXPECT_FALSE(d.visible("roghan/levels"));
}

// The screen opens on the first card, in list order, that unlocks at the current level. Levels
// that unlock nothing are skipped after the check of the "new" marks.
TEST_F(UpgradeScreen, JumpsToEachLevelsNewCardOnceAndLaterOpensTheEquipment) {
  for (int level = 1; level <= lastLevel; ++level) {
    SCOPED_TRACE(level);
    openUpgrades(level);
    const ProductEleman* first = nullptr;
    for (const ProductEleman* card : d.find<ProductManager>().productEleman) {
      EXPECT_EQ(card->objNew->shown(), card->item.levelUnlock == level);
      if (!first && card->item.levelUnlock == level) first = card;
    }
    if (!first) continue;
    EXPECT_EQ(d.text("info/title"), first->item.title);
    EXPECT_TRUE(inView(*first));
  }
  // This level was already opened in the loop, so its cards no longer count as new and the
  // equipment category is shown instead.
  openUpgrades(61);
  EXPECT_TRUE(d.visible("category2"));
  EXPECT_FALSE(d.visible("new"));
}

TEST_F(UpgradeScreen, ASuggestedCardLeadsItsTabUntilItIsAtTheTop) {
  openUpgrades(27);
  EXPECT_TRUE(d.visible("tab0/suggested"));
  d.tap("tab0");
  EXPECT_EQ(d.text("info/title"), entry("tonMahi").title);
  EXPECT_TRUE(inView(d.find<ProductEleman>("content/tonMahi")));
  EXPECT_TRUE(d.visible("tonMahi/suggested"));
  d.tap("btnUpgrade");
  // The card's own mark goes with the first upgrade. The second takes it to the top, after which a
  // fresh visit finds no suggestion on the tabs either.
  EXPECT_FALSE(d.visible("tonMahi/suggested"));

  d.tap("btnUpgrade");
  openUpgrades(27);
  EXPECT_FALSE(d.visible("suggested"));
}

// Level 0 becomes 1 and level 99 becomes 3. The stored value is then rewritten from the level, so
// the 1000 gives way to the catalog's value for level 2.
TEST_F(UpgradeScreen, BringsStoredLevelsIntoRangeAndRewritesTheirValues) {
  set("chipsLevel", 0);
  set("hotdogLevel", 99);
  set("ghafaseProteinLevel", 2);
  set("ghafaseProteinCount", 1000);
  openUpgrades(1);
  EXPECT_EQ(get("chipsLevel"), 1);
  EXPECT_EQ(get("hotdogLevel"), 3);
  EXPECT_EQ(get("hotdogIncome"), entry("hotdog").values[2]);
  EXPECT_EQ(get("ghafaseProteinCount"), entry("ghafaseProtein").values[1]);
  EXPECT_EQ(get("namakUnlocked"), entry("namak").levelUnlock);
}

TEST_F(UpgradeScreen, EachTabCountsForItsOwnDailyMissions) {
  struct Case {
    int level, day;
    const char *counts, *task;
  };
  for (const auto& [level, day, counts, task] : {Case{31, 34, "tab0", "dayTask2"},
                                                 {31, 52, "tab1", "dayTask3"},
                                                 {61, 64, "tab0", "dayTask1"},
                                                 {61, 74, "tab1", "dayTask1"}}) {
    set("dailyAchvDay", day);
    // Each tab gets one upgrade. The task must read 1 after the tab that counts and 0 after the
    // others.
    for (const std::string tab : {"tab0", "tab1", "tab2"}) {
      for (const char* card :
           {"kiwi", "shahi", "dastgahPressFruits", "katoni1", "tishert", "dastgahMananeKafsh"}) {
        set(keys::level(card), 1);
      }
      set("coin", coins);
      set(task, 0);
      openUpgrades(level);
      d.tap(tab);
      d.tap("btnUpgrade");
      EXPECT_EQ(get(task), tab == counts) << "day " << day << ", " << tab;
    }
  }
}

TEST_F(UpgradeScreen, BackLeadsFromTheInteriorToTheUpgradesAndOnToTheMap) {
  openInterior(1);
  EXPECT_FALSE(d.visible("canvasUpgrade"));
  // The first step back only swaps the canvas; it takes the button on the upgrade screen to leave
  // for the map.
  d.back();
  EXPECT_TRUE(d.visible("canvasUpgrade"));
  EXPECT_FALSE(d.visible("canvasInterior"));
  d.tap("btnBack");
  waitForScene("Main");
}

}  // namespace
}  // namespace kolvash
