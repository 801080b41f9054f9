#include "progression/achivment_manager.h"

#include <algorithm>

#include "shell/catalog.h"
#include "shell/get_date_time.h"
#include "shell/keys.h"
#include "shell/level_table.h"
#include "shell/moment.h"
#include "shell/ui_controller.h"

namespace kolvash {

void AchivmentManager::start() {
  for (const Ref<AchivmentPrefab> row : list.rows) {
    row->onCollected = [this] { checkStatus(); };
    row->onRefresh = [this, row] { list.moveToEnd(*row); };
  }
  CheckAchivments();
}

void AchivmentManager::CheckAchivments() {
  int perfectLevels = 0, stars = 0;
  for (int level = 1; level <= lastLevel + 1; ++level) {
    const int earned = starsOf(store(), level);
    perfectLevels += earned == 3;
    stars += earned;
  }
  for (const int number : {2, 9, 22, 27}) store().setInt(keys::mainAchv(number), perfectLevels);
  for (const int number : {13, 34}) store().setInt(keys::mainAchv(number), stars);

  startRoutine(uiController->getDataTime->IEGetDateTime([this](Moment now) {
    const auto played = now - readMoment(store(), keys::loginTime);
    if (played > std::chrono::minutes(30)) store().setInt(keys::mainAchv(6), 1);
    if (played > std::chrono::hours(2)) store().setInt(keys::mainAchv(18), 1);
  }));
  checkStatus();
}

void AchivmentManager::checkStatus() { lblNew->setShown(anyComplete(achivments, store())); }

void AchivmentManager::OpenPanel() {
  list.show(achivments);
  checkStatus();
}

}  // namespace kolvash
