/*
 * Runs the daily missions from the change of day to the payment of the day's bonus. Once the time
 * is known, start moves the day on if it is due, counts the daily check, settles tasks that can't
 * be done any more, and then refreshes the badge and the bonus. Progress, collected marks and the
 * day itself live in the store, and the methods read them afresh instead of caching them. The
 * methods that need the day's entry go through today(), which is null after the last day.
 */
#include "progression/daily_achivment_manager.h"

#include <algorithm>

#include "engine/game.h"
#include "engine/unicode.h"
#include "progression/day_tasks.h"
#include "progression/interior_table.h"
#include "shell/catalog.h"
#include "shell/get_date_time.h"
#include "shell/keys.h"
#include "shell/moment.h"
#include "shell/ui_controller.h"

namespace kolvash {

int DailyAchivmentManager::day() const { return std::clamp(missionDay(store()), 1, lastMissionDay + 1); }

const DailyAchivments* DailyAchivmentManager::today() const {
  return day() <= lastMissionDay ? &dailyAchivments[day() - 1] : nullptr;
}

void DailyAchivmentManager::start() {
  for (const Ref<AchivmentPrefab> row : list.rows) {
    // Collecting a reward changes only the badge here, while a refresh goes through OpenPanel and
    // rebuilds the list and the bonus too.
    row->onCollected = [this] { showBadge(); };
    row->onRefresh = [this] { OpenPanel(); };
  }
  log("day : " + std::to_string(day()));
  if (!today()) return;
  startRoutine(uiController->getDataTime->IEGetDateTime([this](Moment now) {
    // The day must change first: the steps after it work on today(), and progress counted for the
    // old day would be deleted.
    changeDayIfDue(now);
    countDayTask(store(), DayEvent::DayChecked, {.log = [this](const std::string& line) { log(line); }});
    settleTasksOutOfReach();
    CheckDayTasks();
    CheckDailyTask();
  }));
}

// A new player has no moment stored, so the first visit already moves the day on. A next day further
// away than one day was stored by a clock that has since been set back, and comes a day from now.
void DailyAchivmentManager::changeDayIfDue(Moment now) {
  if (now < readDue(store(), keys::dailyAchvTime, now, std::chrono::days(1))) return;
  // The old day's keys go before the new day is stored. keys::dayTask names a key by slot alone,
  // so progress left behind would count for the new day's task in that slot.
  DeletePrefsYesterDay(day());
  writeMoment(store(), keys::dailyAchvTime, now + std::chrono::days(1));
  store().setInt(keys::dailyAchvDay, nextDay());
  lblNew->hide();
}

bool DailyAchivmentManager::canStillBuy(const DayTaskWish& wish) {
  const auto anyItem = [this](const std::function<bool(const InteriorInfo&)>& test) {
    // Item ids are looked up in all three shops, so an ItemStep wish stays open while one shop
    // still has a step left for that id.
    for (const int shop : {0, 1, 2}) {
      if (std::ranges::any_of(game().service<InteriorTable>().items(shop), test)) return true;
    }
    return false;
  };
  switch (wish.kind) {
    using enum DayTaskWish::Kind;
    case Upgrade: return game().service<Catalog>().named(wish.name).level(store()) < topUpgradeLevel;
    case FirstStep:
      return anyItem([&](const InteriorInfo& item) {
        // An item under construction is still at level 0, but its first step is already bought, so
        // both tests are needed.
        return item.name == wish.name && item.level(store()) == 0 && !item.building(store());
      });
    case ItemStep:
      return anyItem([&](const InteriorInfo& item) {
        return item.id == wish.itemId && item.level(store()) < item.topLevel();
      });
    case None: break;
  }
  return true;
}

// A task that asks for a card at its top level, or for an item's step that is already bought, could never be
// done, and would keep the day's bonus out of reach.
void DailyAchivmentManager::settleTasksOutOfReach() {
  const DailyAchivments* entry = today();
  if (!entry) return;
  for (const int slot :
       slotsOutOfReach(day(), [this](const DayTaskWish& wish) { return canStillBuy(wish); })) {
    const std::string key = keys::dayTask(slot);
    const auto task = std::ranges::find(entry->dayTasks, key, &DayTask::playerPrefsName);
    // A task that has reached its maximum is left as it is, so settling again on a later start
    // changes nothing.
    if (task == entry->dayTasks.end() || store().getInt(key) >= task->max) continue;
    log("out of reach, so done: " + task->title);
    // Only the progress is filled; the collected key is untouched.
    store().setInt(key, task->max);
  }
}

// The series follows the player into a new shop, and waits for one who is still in the hypermarket.
int DailyAchivmentManager::nextDay() const {
  const int maxLevel = store().getInt(keys::maxLevel);
  // Up to level 40 the first month runs day by day, so day 30 leads to 31. There a player at level
  // 25 matches no branch and stays on 31, while one at level 35 goes on to 32. A player at level
  // 45 on day 10 jumps to 31.
  if (maxLevel <= 40 && day() <= 30) return day() + 1;
  if (maxLevel >= 61) {
    const int next = std::max(day() + 1, 61);
    log("maxlevel>60");
    log("dailyAchvDay>" + std::to_string(next));
    return next;
  }
  if (maxLevel >= 31) return std::max(day() + 1, 31);
  return day();
}

// The key of the day's bonus is not among those deleted, so when nextDay returns the same day
// again, its tasks start over but the bonus stays taken.
void DailyAchivmentManager::DeletePrefsYesterDay(int day) {
  if (day < 1 || day > lastMissionDay) return;
  for (const DayTask& task : dailyAchivments[day - 1].dayTasks) {
    log("Delete Prefs : " + task.playerPrefsName);
    store().deleteKey(task.playerPrefsName);
    store().deleteKey(task.collectedKey);
  }
}

void DailyAchivmentManager::CheckDayTasks() {
  // Leaving after day 60 also keeps today() from being null in the next line.
  if (day() > 60) return;
  log("Check day task >day : " + std::to_string(today()->dayTasks.size()));
  showBadge();
}

void DailyAchivmentManager::showBadge() {
  lblNew->setShown(today() && anyComplete(today()->dayTasks, store()));
}

bool DailyAchivmentManager::allCollected(const DailyAchivments& entry) const {
  // A task that is complete but not yet collected still holds the bonus back.
  return std::ranges::all_of(
      entry.dayTasks, [&](const DayTask& task) { return task.state(store()) == Goal::State::Collected; });
}

void DailyAchivmentManager::CheckDailyTask() {
  const DailyAchivments* entry = today();
  if (!entry) return;
  txtCoinDay->setText(amount(entry->rewardDayCoin));
  txtGemDay->setText(amount(entry->rewardDayGem));
  const bool earned = allCollected(*entry);
  const bool taken = earned && store().getInt(entry->strDay) != 0;
  // Three states result: a disabled button until all is collected, an enabled one while the bonus
  // waits, and the tick in place of the button once it is taken.
  imgTik->setShown(taken);
  btnGetGiftDay->object().setShown(!taken);
  btnGetGiftDay->interactable = earned;
}

void DailyAchivmentManager::showEndOfMissions(int lastDay) {
  DeletePrefsYesterDay(lastDay);
  panelDailyTask->hide();
  uiController->showMessage("توجه", "ماموريت هاي روزانه به پايان رسيد");
}

void DailyAchivmentManager::OpenPanel() {
  const int maxLevel = store().getInt(keys::maxLevel);
  for (const int lastDay : {30, 60}) {
    if (maxLevel <= lastDay && day() > lastDay) showEndOfMissions(lastDay);
  }
  // The lines below dereference today(), so the day after the last must leave here.
  if (!today()) return showEndOfMissions(lastMissionDay);

  CheckDailyTask();
  list.show(today()->dayTasks);
  showBadge();
  panelDailyTask->show();
}

void DailyAchivmentManager::GetGiftDay() {
  const DailyAchivments* entry = today();
  if (!entry || !allCollected(*entry) || store().getInt(entry->strDay) != 0) return;
  // The bonus is marked as taken before it is paid, so a second call stops at the check above.
  store().setInt(entry->strDay, 1);
  CheckDailyTask();
  payReward(*uiController, entry->rewardDayCoin, entry->rewardDayGem, *imgTik);
}

}  // namespace kolvash
