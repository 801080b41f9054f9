/*
 * Builds the ordered lists of store keys that a cloud record covers, each integer with its default
 * and allowed range, each text with its default and a check. The single keys come first, then each
 * shop's, then power-ups, day tasks, day bonuses and gift levels, and last the numbered groups.
 * Ranges are worked out from the game's own tables, so a change to a table can change what a
 * record may hold. Because values are matched to keys by position, the order of the calls here is
 * part of the record's format.
 */
#include "online/progress_keys.h"

#include <algorithm>
#include <limits>
#include <nlohmann/json.hpp>

#include "engine/game.h"
#include "online/replies.h"
#include "progression/assistant_table.h"
#include "progression/day_tasks.h"
#include "progression/interior_table.h"
#include "progression/powerup_table.h"
#include "progression/reward_tables.h"
#include "shell/balance.h"
#include "shell/catalog.h"
#include "shell/keys.h"
#include "shell/moment.h"

namespace kolvash {
namespace {

// Inside Lists::group a parameter named count hides this range.
constexpr IntRange flag{0, 1}, count{0, std::numeric_limits<int>::max()}, balance{0, mostHeld};
/// A level that play has opened; after the last one, the button that follows it.
constexpr IntRange openLevel{1, lastLevel + 1};

bool isMoment(std::string_view text) { return parseCalendar(text).has_value(); }
// Empty has to pass, since it is the default of these keys.
bool isBuildFinish(std::string_view text) { return text.empty() || parseDayOfYear(text); }
// An empty code passes too: the search finds no character that isn't a digit.
bool isInviteCode(std::string_view text) {
  return text.size() <= 40 && text.find_first_not_of("0123456789") == std::string_view::npos;
}
// A text that parseReply refuses for its size or depth comes back discarded, which is not an
// object, so it fails here as well.
bool isJsonObject(std::string_view text) { return parseReply(text).is_object(); }

// What play can give each key is stated beside it, from the game's own tables and constants.
struct Lists : SnapshotKeys {
  void number(keys::Key key, int fallback, IntRange range) {
    namePlayerPrefsIntegers.push_back({std::string(key), fallback, range});
  }
  void numbers(std::initializer_list<keys::Key> all, int fallback, IntRange range) {
    for (const keys::Key key : all) number(key, fallback, range);
  }
  void text(keys::Key key, std::string fallback, bool (*check)(std::string_view)) {
    namePlayerPrefsString.push_back({std::string(key), std::move(fallback), check});
  }
  // Inserting moves every later entry up by one, and the list must already hold at least
  // `position` entries. That is why these calls follow the plain ones.
  void numberAt(std::size_t position, keys::Key key, int fallback, IntRange range) {
    namePlayerPrefsIntegers.insert(namePlayerPrefsIntegers.begin() + position,
                                   {std::string(key), fallback, range});
  }
  /// `keyOf` spells the keys of the group.
  void group(std::string (*keyOf)(int), int count, bool boolean, IntRange range = {}) {
    // The key for 1 ends in a single digit, so dropping one character leaves the prefix that the
    // group shares. This holds only for keys that end in their number.
    std::string name = keyOf(1);
    name.pop_back();
    namePlayerPrefsNewCategory.push_back({name, count, boolean, range});
  }
};

// Adds the keys that exist once per game. Some defaults and limits are read from the assistant
// table and the current choice of assistant, so those must be available by now.
void addSingleKeys(Lists& lists, Game& game) {
  using namespace keys;
  lists.numbers(
      {isSeenCoreHelpHyper1, isSeenCoreHelpHyper2, isSeenCoreHelpMive, isSeenCoreHelpBotiq,
       isSeenCoreHelpShokolat, isSeenCoreHelpShagerdSari, isSeenCoreHelpTahvilAuto, isSeenCoreHelpAnam2X,
       isSeenCleanHelp, isSeenFullShelfHelp, isSeenTrashHelp, isSeenCoreHelp, isSeenCoreHelpLvl3},
      0, flag);
  // The steps of a tutorial.
  lists.numbers({help, helpStep, helpPowerUps, helpShagerdSari, helpTahvilAuto, helpAnam2X, helpAbnabat}, 0,
                count);
  lists.number(cancelInvite, 0, flag);
  lists.numbers({countReward, countRewardReceived, showInvitePanelCount}, 0, count);
  lists.numbers({comment, joinInsta, joinTele}, 0, flag);
  // The weather and the power-up offer are indices that their scenes bring into range.
  lists.numbers({wheaterId, indexNowPower, powerupCount}, 0, count);
  lists.number(showTag, 0, {0, lastLevel + 1});
  lists.number(wheelVideo, 0, flag);
  lists.number(nowLevel, 1, openLevel);
  lists.numbers({setOldLevel, music, sfxCustomer, sfxOther}, 1, flag);
  lists.number(assistantId, 1, {1, static_cast<int>(assistants(game).size())});
  lists.number(dailyAchvDay, 1, {1, count.highest});
  lists.number(wheelChance, 1, flag);
  // The limit must cover whichever assistant is chosen, not just the present one. With 5 slots and
  // assistants of 3 and 7 lives, it would be 7.
  int mostLives = heartSlots;
  for (const AssistantInfo& assistant : assistants(game)) mostLives = std::max(mostLives, assistant.life);
  lists.numbers({life, maxLife}, chosenAssistant(game).life, {0, mostLives});
  // Coin, gem and level go to fixed places that Snapshot names. Each insertion shifts what stands
  // behind it, so these three calls must keep their order relative to one another.
  lists.numberAt(Snapshot::coinPosition, coin, 800, balance);
  lists.numberAt(Snapshot::gemPosition, gem, 80, balance);
  lists.numberAt(Snapshot::levelPosition, maxLevel, 1, openLevel);

  for (const Key moment : {lastLog, loginTime, timeLife, timeLimit, timeFreeWheel, dailyAchvTime}) {
    lists.text(moment, calendarText(longPast), isMoment);
  }
  lists.text(inviteCode, {}, isInviteCode);
  lists.text(upgradeProductList, "{}", isJsonObject);
}

// Adds one shop's keys: its stations with their products, machine and crate, then its interior,
// then the totals that the interior can reach.
void addShop(Lists& lists, Game& game, const ShopInfo& shop) {
  const auto add = [&](const Upgradable& item) {
    // The values need not be sorted, but there must be at least one, as minmax is undefined for an
    // empty range.
    const auto [least, most] = std::ranges::minmax(item.values);
    // The defaults for level and value are what the store gives at this moment, so the same call
    // can yield other defaults after an upgrade.
    lists.number(keys::level(item.name), item.level(game.store()), {1, topUpgradeLevel});
    lists.number(item.valueKey, item.value(game.store()), {least, most});
    lists.number(keys::unlocked(item.name), item.levelUnlock, {0, lastLevel + 1});
  };
  for (const StationInfo& station : shop.stations) {
    std::ranges::for_each(station.products, add);
    add(station.machine);
    add(station.crate);
  }
  // Each upper limit grows by what every step of every item adds. Steps adding 1, 2 and 3
  // customers give a range of 0 to 6.
  IntRange customers{0, 0}, time{0, 0}, tips{0, 0};
  for (const InteriorInfo& item : game.service<InteriorTable>().items(shop.index)) {
    lists.number(item.name, 0, {0, item.topLevel()});
    lists.number(keys::building(item.name), 0, flag);
    lists.text(keys::buildFinish(item.name), {}, isBuildFinish);
    for (const InteriorStep& step : item.steps) {
      customers.highest += step.addCustomer;
      time.highest += step.addTime;
      tips.highest += step.addTipAmount;
    }
  }
  // What the shop's interior adds once all of it is built.
  lists.number(shop.strAddCustomer, 0, customers);
  lists.number(shop.strAddTime, 0, time);
  lists.number(shop.strAddTipAmount, 0, tips);
}

}  // namespace

// Shops, power-ups and the rest are added in the order of their tables, so reordering a table
// moves the positions of the keys too.
SnapshotKeys progressKeys(Game& game) {
  Lists lists;
  addSingleKeys(lists, game);
  for (const ShopInfo& shop : game.service<Catalog>().shops()) addShop(lists, game, shop);
  for (const Powerup& powerup : powerups::all) {
    lists.number(powerup.strPlayerPrefsName, powerup.defalutCount, count);
    lists.number(powerup.selectKey(), 0, flag);
  }
  for (const int slot : {1, 2, 3}) {
    lists.number(keys::dayTask(slot), 0, count);
    lists.number(keys::collected(keys::dayTask(slot)), 0, flag);
  }
  // One flag for each day from 1 to lastMissionDay, both included.
  for (int day = 1; day <= lastMissionDay; ++day) lists.number(keys::dayBonus(day), 0, flag);
  // Only every fifth level has such a key: 5, 10, 15 and so on, up to lastLevel at most.
  for (int level = 5; level <= lastLevel; level += 5)
    lists.namePlayerPrefsBoolean.push_back(keys::giftLevel(level));

  // The two achievement groups are as long as the achievement table, so adding an achievement
  // lengthens both.
  const int achievements = static_cast<int>(readAchievements(game).size());
  lists.group(keys::animStarsLevel, lastLevel, true);
  lists.group(keys::starsLevel, lastLevel, false, {0, 3});
  // Winning the last level opens the button after it.
  lists.group(keys::animOpenLevel, lastLevel + 1, true);
  lists.group(keys::giftFinish, lastLevel, true);
  lists.group(keys::mainAchv, achievements, false, count);
  lists.group(keys::mainAchvGet, achievements, false, flag);
  return lists;
}

}  // namespace kolvash
