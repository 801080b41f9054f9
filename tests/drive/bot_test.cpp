/*
 * Plays real levels with the bot to show that it is good enough to judge the balance by: at full
 * pace it wins without upgrades, and at a slow one it loses customers.
 */
#include "drive/bot.h"

#include "level/planned_level.h"
#include "shell/catalog.h"

namespace kolvash {
namespace {

class BotInShop : public PlannedLevel, public testing::WithParamInterface<int> {};

TEST_P(BotInShop, WinsEveryLevelWithoutAnUpgrade) {
  // Only the shop's first level is opened by hand; each win must open the next.
  d.store().setInt(keys::maxLevel, GetParam() * levelsPerShop + 1);
  for (int index = 1; index <= levelsPerShop; ++index) {
    const int level = GetParam() * levelsPerShop + index;
    enter(level);
    const LevelResult result = Bot(d).play();
    EXPECT_GE(result.stars, 1) << "level " << level;
    EXPECT_LE(result.lost, 1) << "level " << level;
    EXPECT_EQ(d.store().getInt(keys::maxLevel), level + 1);
  }
}

// The end is left out: shops 0, 1 and 2.
INSTANTIATE_TEST_SUITE_P(, BotInShop, testing::Range(0, 3));

using BotAtPace = PlannedLevel;

TEST_F(BotAtPace, ASlowHandLosesCustomers) {
  d.store().setInt(keys::maxLevel, 30);
  enter(30);
  const LevelResult result = Bot(d, 0.25).play();
  EXPECT_GT(result.served, 0);
  EXPECT_GT(result.lost, 2);
}

}  // namespace
}  // namespace kolvash
