#include "progression/daily_achivment_manager.h"

#include <algorithm>

#include "progression/day_tasks.h"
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
    row->onCollected = [this] { showBadge(); };
    row->onRefresh = [this] { OpenPanel(); };
  }
  log("day : " + std::to_string(day()));
  if (!today()) return;
  startRoutine(uiController->getDataTime->IEGetDateTime([this](Moment now) {
    changeDayIfDue(now);
    countDayTask(store(), DayEvent::DayChecked, {.log = [this](const std::string& line) { log(line); }});
    CheckDayTasks();
    CheckDailyTask();
  }));
}

// A new player has no moment stored, so the first visit already moves the day on.
void DailyAchivmentManager::changeDayIfDue(Moment now) {
  if (now < readMoment(store(), keys::dailyAchvTime)) return;
  DeletePrefsYesterDay(day());
  writeMoment(store(), keys::dailyAchvTime, now + std::chrono::days(1));
  store().setInt(keys::dailyAchvDay, nextDay());
  lblNew->hide();
}

// The series follows the player into a new shop, and waits for one who is still in the hypermarket.
int DailyAchivmentManager::nextDay() const {
  const int maxLevel = store().getInt(keys::maxLevel);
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

void DailyAchivmentManager::DeletePrefsYesterDay(int day) {
  if (day < 1 || day > lastMissionDay) return;
  for (const DayTask& task : dailyAchivments[day - 1].dayTasks) {
    log("Delete Prefs : " + task.playerPrefsName);
    store().deleteKey(task.playerPrefsName);
    store().deleteKey(task.collectedKey);
  }
}

void DailyAchivmentManager::CheckDayTasks() {
  if (day() > 60) return;
  log("Check day task >day : " + std::to_string(today()->dayTasks.size()));
  showBadge();
}

void DailyAchivmentManager::showBadge() {
  lblNew->setShown(today() && anyComplete(today()->dayTasks, store()));
}

bool DailyAchivmentManager::allCollected(const DailyAchivments& entry) const {
  return std::ranges::all_of(
      entry.dayTasks, [&](const DayTask& task) { return task.state(store()) == Goal::State::Collected; });
}

void DailyAchivmentManager::CheckDailyTask() {
  const DailyAchivments* entry = today();
  if (!entry) return;
  txtCoinDay->setText(std::to_string(entry->rewardDayCoin));
  txtGemDay->setText(std::to_string(entry->rewardDayGem));
  const bool earned = allCollected(*entry);
  const bool taken = earned && store().getInt(entry->strDay) != 0;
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
  if (!today()) return showEndOfMissions(lastMissionDay);

  CheckDailyTask();
  list.show(today()->dayTasks);
  showBadge();
  panelDailyTask->show();
}

void DailyAchivmentManager::GetGiftDay() {
  const DailyAchivments* entry = today();
  if (!entry || !allCollected(*entry) || store().getInt(entry->strDay) != 0) return;
  store().setInt(entry->strDay, 1);
  CheckDailyTask();
  payReward(*uiController, entry->rewardDayCoin, entry->rewardDayGem, *imgTik);
}

}  // namespace kolvash
