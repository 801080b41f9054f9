#include "shell/splash.h"

#include <algorithm>
#include <limits>

#include "engine/game.h"
#include "progression/day_tasks.h"
#include "progression/powerup_table.h"
#include "shell/balance.h"
#include "shell/go_to_scene.h"
#include "shell/keys.h"
#include "shell/moment.h"
#include "shell/scene_ids.h"

namespace kolvash {
namespace {

constexpr int daysInARow = 26;

/// A tutorial that a player of an older save had already passed.
struct PassedHelp {
  int fromMaxLevel;
  keys::Key key;
  int value = 1;
};

constexpr PassedHelp passedHelps[] = {
    {6, keys::helpAbnabat},
    {6, keys::isSeenCoreHelpShokolat},
    {9, keys::isSeenCoreHelpShagerdSari},
    {9, keys::helpShagerdSari, 4},
    {16, keys::isSeenCoreHelpTahvilAuto},
    {16, keys::helpTahvilAuto, 4},
    {21, keys::isSeenCoreHelpAnam2X},
    {21, keys::helpAnam2X, 4},
    {32, keys::isSeenCoreHelpMive},
    {62, keys::isSeenCoreHelpBotiq},
};

void copyLevel(Store& store, int from, int to) {
  store.setInt(keys::starsLevel(to), store.getInt(keys::starsLevel(from)));
  for (const auto flag : {keys::animStarsLevel, keys::animOpenLevel, keys::giftFinish}) {
    store.setBool(flag(to), store.getBool(flag(from)));
  }
}

/// Below these a purchase would vanish into a debt, and no goods would be on sale to win a level with. A
/// balance that an older version let grow past its bound would make the player's own record one that no
/// restore takes.
void raiseImpossibleValues(Store& store) {
  const auto within = [&](keys::Key key, int least, int most = std::numeric_limits<int>::max()) {
    const int value = store.getInt(key, least);
    if (value < least || value > most) store.setInt(key, std::clamp(value, least, most));
  };
  within(keys::maxLevel, 1);
  within(keys::coin, 0, mostHeld);
  within(keys::gem, 0, mostHeld);
  within(keys::life, 0);
  for (const Powerup& powerup : powerups::all) within(powerup.strPlayerPrefsName, 0);
}

}  // namespace

void Splash::start() {
  const auto writeBack = [this](keys::Key key, int first) {
    store().setInt(key, store().getInt(key, first));
  };
  writeBack(keys::nowLevel, 1);
  writeBack(keys::maxLevel, 1);
  writeBack(keys::coin, 800);
  writeBack(keys::gem, 80);
  raiseImpossibleValues(store());
  store().setInt(keys::enterFromSplash, 1);
  countDayTask(store(), DayEvent::Launch);
  game().analytics().initialize();
  go->showPanel();

  const Moment now = game().now();
  checkDay(now);
  writeMoment(store(), keys::loginTime, now);
  game().service<LaunchTime>().seconds = game().unscaledTime();
  SetLevelOld();
  game().loadScene(scenes::main.buildIndex);
}

void Splash::checkDay(Moment now) {
  using std::chrono::days;
  // The next day is due a day after the last counted one. A last day that lies ahead was counted by a clock
  // that has since been set back, and the next day comes a day from now.
  const Moment counted = readMoment(store(), keys::lastLog);
  const Moment last = boundedDue(counted + days(1), now, days(1)) - days(1);
  if (last != counted) writeMoment(store(), keys::lastLog, last);
  const auto away = now - last;
  const bool newDay = away > days(1);
  store().setInt(keys::changeWheater, newDay);
  if (!newDay) return;

  log("today > lastLog.AddDays(1)");
  writeMoment(store(), keys::lastLog, now);
  if (away < days(2)) {
    log("today < lastLog.AddDays(2)");
    raiseAchievement(store(), daysInARow);
  } else {
    log("today > lastLog.AddDays(2)");
    store().setInt(keys::mainAchv(daysInARow), 0);
  }
}

// It never waits, so the flag and the moves are saved in one commit.
void Splash::SetLevelOld() {
  if (store().hasKey(keys::setOldLevel)) return;
  store().setInt(keys::setOldLevel, 1);

  for (const PassedHelp& help : passedHelps) {
    if (store().getInt(keys::maxLevel, 1) >= help.fromMaxLevel) store().setInt(help.key, help.value);
  }
  // The hypermarket once had forty levels.
  for (int level = 1; level <= 59; ++level) copyLevel(store(), level <= 30 ? level : level + 10, level);
  if (store().getInt(keys::isSeenCoreHelp) > 0) store().setInt(keys::isSeenCoreHelpHyper1, 1);
  if (store().getInt(keys::isSeenCoreHelpLvl3) > 0) store().setInt(keys::isSeenCoreHelpHyper2, 1);
}

}  // namespace kolvash
