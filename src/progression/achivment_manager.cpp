#include "progression/achivment_manager.h"

#include <algorithm>

#include "engine/game.h"
#include "shell/catalog.h"
#include "shell/keys.h"
#include "shell/level_table.h"
#include "shell/splash.h"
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

  // Play time is counted in the game's own seconds: the device clock may be behind the server's, or be moved
  // while the game runs, and neither is time played.
  const std::chrono::duration<double> played(game().unscaledTime() - game().service<LaunchTime>().seconds);
  if (played > std::chrono::minutes(30)) store().setInt(keys::mainAchv(6), 1);
  if (played > std::chrono::hours(2)) store().setInt(keys::mainAchv(18), 1);
  checkStatus();
}

void AchivmentManager::checkStatus() { lblNew->setShown(anyComplete(achivments, store())); }

void AchivmentManager::OpenPanel() {
  list.show(achivments);
  checkStatus();
}

}  // namespace kolvash
