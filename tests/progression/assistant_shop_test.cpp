/*
 * Drives the assistant shop through its buttons and then reads the stored coins, gems and lives,
 * the heart row and the button labels. The cases cover a refusal, a purchase that skips a rung and
 * survives a restart, and the shorter mopping time in a level. Prices come from the game's own
 * table, so the checks follow it when it changes.
 */
#include "engine/image.h"
#include "progression/lives_fixture.h"

namespace kolvash {
namespace {

using AssistantShop = Lives;

TEST_F(AssistantShop, RefusesWithoutTheCoinsOrTheGems) {
  const AssistantInfo& second = assistants(d.game())[1];
  const struct {
    int coins, gems;
    const char* warning;
  } cases[] = {{second.coin - 1, 0, "سکه به مقدار"}, {second.coin, second.gem - 1, "الماس به مقدار"}};
  openMain();
  // The first row lacks gems as well, yet expects the coin warning: coins are checked first.
  for (const auto& [coins, gems, warning] : cases) {
    own(coins, gems);
    tap("btnShagerd");
    tap("assistant2/btnBuy");
    EXPECT_TRUE(d.shows(warning));
    EXPECT_FALSE(d.visible("panelShagerd"));
    EXPECT_EQ(stored(keys::coin), coins);
    EXPECT_EQ(stored(keys::gem), gems);
    EXPECT_EQ(stored(keys::maxLife), 3);
    tap("panelGoToShop/body/ok");
  }
}

TEST_F(AssistantShop, SellsAnyHigherRungOnceAndForGood) {
  const AssistantInfo third = assistants(d.game())[2];
  have(1, 2);
  // Twice the price leaves enough for a second purchase, so only the shop itself can stop the
  // second tap from charging again.
  own(2 * third.coin, 2 * third.gem);
  openMain();
  tap("btnShagerd");
  tap("assistant3/btnBuy");
  tap("assistant3/btnBuy");
  EXPECT_EQ(stored(keys::coin), third.coin);
  EXPECT_EQ(stored(keys::gem), third.gem);
  EXPECT_EQ(hearts(), "##+oo");
  EXPECT_EQ(d.text("assistant3/btnBuy/label"), "فعال");
  EXPECT_FALSE(d.canTap("assistant1/btnBuy") || d.canTap("assistant2/btnBuy"));
  EXPECT_TRUE(d.visible("assistant4/cost"));

  d.restart();
  openMain();
  EXPECT_EQ(hearts(), "##+oo");
  EXPECT_EQ(d.find<Image>("btnShagerd/icon").sprite, d.game().sprite("figures/assistant/2/portrait"));
}

TEST_F(AssistantShop, AHiredAssistantMopsTheNextLevelFaster) {
  const auto secondsToMop = [this] {
    d.load("Hypermarket");
    d.tapWhenReady("btnClean");
    const double start = d.game().time();
    // Lets the mop start and the button go dead; otherwise the wait below could end at once.
    d.wait(0.5);
    d.waitUntil([this] { return d.canTap("btnClean"); });
    return d.game().time() - start;
  };
  const double withTheFirst = secondsToMop();
  own(100000, 1000);
  openMain();
  tap("btnShagerd");
  tap("assistant4/btnBuy");
  EXPECT_LT(secondsToMop(), withTheFirst * 0.7);
}

}  // namespace
}  // namespace kolvash
