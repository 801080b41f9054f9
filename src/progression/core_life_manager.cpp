#include "progression/core_life_manager.h"

#include "engine/game.h"
#include "progression/life_controller.h"
#include "shell/go_to_scene.h"

namespace kolvash {

void CoreLifeManager::start() { lifeController->spendLife(); }

void CoreLifeManager::btnReload() {
  if (lifeController->canEnterLevel()) {
    // The finish panel may lie over a pause or an ad; the next try must not begin in it.
    game().timeScale = 1;
    return gotoSence->btnGoToScene(strCoreName);
  }
  txtTitlePanelMessage->setText("اخطار");
  txtPanelMessage->setText("انرژي شاگرد شما تمام شده است");
  panelMessage->show();
  lifeController->CheckTimeLife(false);
}

void CoreLifeManager::openPanelLife() {
  panelMessage->hide();
  lifeController->panelHeart->show();
}

}  // namespace kolvash
