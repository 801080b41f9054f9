// The game as a whole: that the level plans, incomes and prices let each kind of player get as far as meant.
#include <gmock/gmock.h>

#include <iostream>

#include "drive/campaign.h"
#include "online/progress_keys.h"
#include "progression/interior_table.h"
#include "support/folders.h"
#include "support/tutorials.h"

namespace kolvash {
namespace {

// Bounds both a whole campaign and the wait at a shop's gate, so a balance that leaves a player
// stuck fails instead of looping for ever.
constexpr int mostReplays = 10;
constexpr int lastLevelsOfAShop = 5;
// One tap every 1.5 seconds, about 0.67 a second.
constexpr double slowTaps = 1 / 1.5;

// Levels count from 1, hence the subtraction: without it a shop's last level would have remainder
// 0 and pass for an early one.
bool amongItsShopsLast(int level) { return (level - 1) % levelsPerShop >= levelsPerShop - lastLevelsOfAShop; }

/// From an empty save, until the last level is won or the replays are used up.
std::vector<CampaignRow> playThrough(Driver& d, CampaignOptions options) {
  Campaign campaign(d, options);
  // A row is one level played, and a replay takes a row too. A player who gets stuck therefore
  // ends with lastLevel + mostReplays rows, and the callers notice it by maxLevel.
  std::vector<CampaignRow> rows;
  while (!campaign.finished() && rows.size() < lastLevel + mostReplays) rows.push_back(campaign.playNext());
  return rows;
}

std::string tableOf(const std::vector<CampaignRow>& rows) {
  std::string table = CampaignRow::heading() + "\n";
  for (const CampaignRow& row : rows) table += row.text() + "\n";
  return table;
}

// Coins that just equal what is left to buy already count as idle. A shop's last five levels are
// exempt, since by then a player may well own everything.
void expectCoinsToBeNeeded(const std::vector<CampaignRow>& rows) {
  for (const CampaignRow& row : rows) {
    EXPECT_TRUE(row.coins < row.leftToBuy || amongItsShopsLast(row.level))
        << row.coins << " coins lie idle before level " << row.level;
  }
}

// Writes the upgrades straight into the save without paying. Call it once on a fresh save: the
// interior's bonuses are added to what is there, so a second call would double them.
void ownEverythingOpen(Driver& d, int level) {
  Store& store = d.store();
  const ShopInfo& shop = d.game().service<Catalog>().shopOfLevel(level);
  const auto own = [&](const Upgradable& card) {
    if (card.levelUnlock <= level) store.setInt(keys::level(card.name), topUpgradeLevel);
  };
  for (const StationInfo& station : shop.stations) {
    std::ranges::for_each(station.products, own);
    own(station.machine);
    own(station.crate);
  }
  // Unlike the cards, the interior is taken whole, whatever the level.
  for (const InteriorInfo& item : d.game().service<InteriorTable>().items(shop.index)) {
    for (const InteriorStep& step : item.steps) {
      store.addInt(shop.strAddCustomer, step.addCustomer);
      store.addInt(shop.strAddTime, step.addTime);
      store.addInt(shop.strAddTipAmount, step.addTipAmount);
    }
  }
}

// The save must be complete before the scene is loaded, as the scene starts from it.
LevelResult playAlone(Driver& d, int level) {
  markTutorialsSeen(d.store());
  d.store().setInt(keys::maxLevel, level);
  d.store().setInt(keys::nowLevel, level);
  d.load(d.game().service<Catalog>().shopOfLevel(level).scene.name);
  return Bot(d).play();
}

TEST(Balance, Campaign) {
  Driver d;
  const std::vector<CampaignRow> rows = playThrough(d, {});
  std::cout << tableOf(rows);
  // Running this test rewrites the table beside the assets folder.
  writeContents(bundledAssetDir() + "/../campaign.txt", tableOf(rows));

  // Winning the last level still moves maxLevel on by one, so this value means that the whole game
  // was won.
  EXPECT_EQ(d.store().getInt(keys::maxLevel), lastLevel + 1);
  expectCoinsToBeNeeded(rows);
  const SnapshotKeys lists = progressKeys(d.game());
  std::string refused;
  EXPECT_TRUE(lists.read(lists.GetData(d.store()), &refused)) << "the cloud record is refused at " << refused;
  // A campaign that plays its tutorials must leave the same values as the shortcut used by the
  // other tests, or those would start from a save that no player has.
  Store taught;
  markTutorialsSeen(taught);
  using namespace keys;
  for (const Key tutorial :
       {help, helpAbnabat, helpPowerUps, helpShagerdSari, helpTahvilAuto, helpAnam2X, isSeenCoreHelpHyper1,
        isSeenCoreHelpHyper2, isSeenCoreHelpMive, isSeenCoreHelpBotiq, isSeenCoreHelpShokolat,
        isSeenCoreHelpShagerdSari, isSeenCoreHelpTahvilAuto, isSeenCoreHelpAnam2X, isSeenFullShelfHelp}) {
    EXPECT_EQ(d.store().getInt(tutorial), taught.getInt(tutorial)) << tutorial;
  }
}

// The bot never hesitates and never errs, so a person is like one of the slower of these.
TEST(Balance, OtherPlayers) {
  std::uint64_t seed = 1;
  for (const double tapsPerSecond : {3.0, 1.0, slowTaps, 0.5}) {
    // The seed is raised before use, so the four paces run with seeds 2 to 5.
    Driver d({.seed = ++seed});
    const std::vector<CampaignRow> rows = playThrough(d, {.tapsPerSecond = tapsPerSecond});
    SCOPED_TRACE(testing::Message() << tapsPerSecond << " taps a second\n" << tableOf(rows));
    EXPECT_EQ(d.store().getInt(keys::maxLevel), lastLevel + 1);
    expectCoinsToBeNeeded(rows);
  }
}

TEST(Balance, ReplaysOpenAShutGate) {
  constexpr int gate = levelsPerShop + 1;
  Driver d;
  markTutorialsSeen(d.store());
  d.store().setInt(keys::setOldLevel, 1);
  d.store().setInt(keys::maxLevel, gate);
  // Every level of the first shop is won with the fewest stars, so that the gate to the second
  // asks for more.
  for (int level = 1; level < gate; ++level) d.store().setInt(keys::starsLevel(level), 1);
  Campaign campaign(d);
  // Counts the levels played before the gate's own. None at all would mean that the gate stood
  // open from the start.
  int replays = 0;
  while (campaign.playNext().level != gate) ASSERT_LE(++replays, mostReplays);
  EXPECT_GT(replays, 0) << "one star a level must not be enough";
}

TEST(Balance, SlowBeginnerWhoBuysNothing) {
  Driver d;
  Campaign campaign(d, {.tapsPerSecond = slowTaps, .buys = false});
  for (int level = 1; level <= 10; ++level)
    ASSERT_GT(campaign.playNext().result.stars, 0) << "level " << level;
}

TEST(Balance, ThreeStarsEverywhere) {
  for (int level = 1; level <= lastLevel; ++level) {
    // A new driver for each level keeps the added bonuses from piling up, and the level as seed
    // makes a failure repeatable.
    Driver d({.seed = static_cast<std::uint64_t>(level)});
    // The tutorial leads past the first level's upgrade screen.
    if (level > 1) ownEverythingOpen(d, level);
    EXPECT_EQ(playAlone(d, level).stars, 3) << "level " << level;
  }
}

// The other side of the test above: without upgrades a shop's last five levels can still be won,
// but not with three stars.
TEST(Balance, UpgradesMatter) {
  for (int level = 1; level <= lastLevel; ++level) {
    if (!amongItsShopsLast(level)) continue;
    Driver d;
    EXPECT_THAT(playAlone(d, level).stars, testing::AnyOf(1, 2)) << "level " << level;
  }
}

}  // namespace
}  // namespace kolvash
