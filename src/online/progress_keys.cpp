#include "online/progress_keys.h"

#include "engine/game.h"
#include "progression/assistant_table.h"
#include "progression/day_tasks.h"
#include "progression/interior_table.h"
#include "progression/powerup_table.h"
#include "progression/reward_tables.h"
#include "shell/catalog.h"
#include "shell/keys.h"
#include "shell/moment.h"

namespace kolvash {
namespace {

struct Lists : SnapshotKeys {
  void number(keys::Key key, int fallback = 0) {
    namePlayerPrefsIntegers.push_back({std::string(key), fallback});
  }
  void numbers(std::initializer_list<keys::Key> all, int fallback = 0) {
    for (const keys::Key key : all) number(key, fallback);
  }
  void text(keys::Key key, std::string fallback = {}) {
    namePlayerPrefsString.push_back({std::string(key), std::move(fallback)});
  }
  void numberAt(std::size_t position, keys::Key key, int fallback) {
    namePlayerPrefsIntegers.insert(namePlayerPrefsIntegers.begin() + position, {std::string(key), fallback});
  }
  /// `keyOf` spells the keys of the group.
  void group(std::string (*keyOf)(int), int count, bool boolean) {
    std::string name = keyOf(1);
    name.pop_back();
    namePlayerPrefsNewCategory.push_back({name, count, boolean});
  }
};

void addSingleKeys(Lists& lists, Game& game) {
  using namespace keys;
  lists.numbers({isSeenCoreHelpHyper1, isSeenCoreHelpHyper2, isSeenCoreHelpMive, isSeenCoreHelpBotiq,
                 isSeenCoreHelpShokolat, isSeenCoreHelpShagerdSari, isSeenCoreHelpTahvilAuto,
                 isSeenCoreHelpAnam2X, isSeenCleanHelp, isSeenFullShelfHelp, isSeenTrashHelp, isSeenCoreHelp,
                 isSeenCoreHelpLvl3});
  lists.numbers({help, helpStep, helpPowerUps, helpShagerdSari, helpTahvilAuto, helpAnam2X, helpAbnabat});
  lists.numbers(
      {cancelInvite, countReward, countRewardReceived, showInvitePanelCount, comment, joinInsta, joinTele});
  lists.numbers({wheaterId, indexNowPower, powerupCount, showTag, wheelVideo});
  lists.numbers({nowLevel, setOldLevel, music, sfxCustomer, sfxOther, assistantId, dailyAchvDay, wheelChance},
                1);
  lists.numbers({life, maxLife}, chosenAssistant(game).life);
  lists.numberAt(Snapshot::coinPosition, coin, 800);
  lists.numberAt(Snapshot::gemPosition, gem, 80);
  lists.numberAt(Snapshot::levelPosition, maxLevel, 1);

  for (const Key moment : {lastLog, loginTime, timeLife, timeLimit, timeFreeWheel, dailyAchvTime}) {
    lists.text(moment, calendarText(longPast));
  }
  lists.text(inviteCode);
  lists.text(upgradeProductList, "{}");
}

void addShop(Lists& lists, Game& game, const ShopInfo& shop) {
  const auto add = [&](const Upgradable& item) {
    lists.number(keys::level(item.name), item.level(game.store()));
    lists.number(item.valueKey, item.value(game.store()));
    lists.number(keys::unlocked(item.name), item.levelUnlock);
  };
  for (const StationInfo& station : shop.stations) {
    std::ranges::for_each(station.products, add);
    add(station.machine);
    add(station.crate);
  }
  for (const InteriorInfo& item : game.service<InteriorTable>().items(shop.index)) {
    lists.numbers({item.name, keys::building(item.name)});
    lists.text(keys::buildFinish(item.name));
  }
  lists.numbers({shop.strAddCustomer, shop.strAddTime, shop.strAddTipAmount});
}

}  // namespace

SnapshotKeys progressKeys(Game& game) {
  Lists lists;
  addSingleKeys(lists, game);
  for (const ShopInfo& shop : game.service<Catalog>().shops()) addShop(lists, game, shop);
  for (const Powerup& powerup : powerups::all) {
    lists.number(powerup.strPlayerPrefsName, powerup.defalutCount);
    lists.number(powerup.selectKey());
  }
  for (const int slot : {1, 2, 3}) lists.numbers({keys::dayTask(slot), keys::collected(keys::dayTask(slot))});
  for (int day = 1; day <= lastMissionDay; ++day) lists.number(keys::dayBonus(day));
  for (int level = 5; level <= lastLevel; level += 5)
    lists.namePlayerPrefsBoolean.push_back(keys::giftLevel(level));

  const int achievements = static_cast<int>(readAchievements(game).size());
  lists.group(keys::animStarsLevel, lastLevel, true);
  lists.group(keys::starsLevel, lastLevel, false);
  // Winning the last level opens the button after it.
  lists.group(keys::animOpenLevel, lastLevel + 1, true);
  lists.group(keys::giftFinish, lastLevel, true);
  lists.group(keys::mainAchv, achievements, false);
  lists.group(keys::mainAchvGet, achievements, false);
  return lists;
}

}  // namespace kolvash
