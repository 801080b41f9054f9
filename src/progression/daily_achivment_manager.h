// The series of daily missions: the change of day, the badge, the panel and the day's bonus.
#pragma once

#include "engine/button.h"
#include "platform/clock.h"
#include "progression/achivment_prefab.h"
#include "progression/day_task_hooks.h"

namespace kolvash {

class DailyAchivmentManager : public Component {
public:
  std::vector<DailyAchivments> dailyAchivments;
  Ref<UIController> uiController;
  GoalList list;
  Ref<Object> lblNew;
  /// Shown once the day's bonus is taken.
  Ref<Object> imgTik;
  Ref<Object> panelDailyTask;
  Ref<Button> btnGetGiftDay;
  Ref<Label> txtCoinDay, txtGemDay;

  void OpenPanel();
  /// Refreshes the badge, up to day 60; after it only the panel does.
  void CheckDayTasks();
  /// Refreshes the day's bonus.
  void CheckDailyTask();
  void GetGiftDay();
  void DeletePrefsYesterDay(int day);

protected:
  void start() override;

private:
  /// 1 to 90, or 91 once the series is over.
  int day() const;
  /// Null once the series is over.
  const DailyAchivments* today() const;
  void changeDayIfDue(Moment now);
  /// Counts as done every task of the day that asks only for what can't be bought any more.
  void settleTasksOutOfReach();
  bool canStillBuy(const DayTaskWish& wish);
  int nextDay() const;
  void showBadge();
  bool allCollected(const DailyAchivments& entry) const;
  void showEndOfMissions(int lastDay);
};

}  // namespace kolvash
