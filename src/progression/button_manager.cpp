/*
 * Moves between the two pre-level screens and leaves the scene at either end, forward only when
 * the life controller allows it.
 */
#include "progression/button_manager.h"

#include "progression/life_controller.h"
#include "shell/go_to_scene.h"
#include "shell/scene_ids.h"

namespace kolvash {

void ButtonManager::BtnNext() {
  if (step == 0) return showStep(1);
  // A refused entry leaves step at 1, so the next press asks again.
  if (lifeController->canEnterLevel()) {
    goToScene->btnGoToScene(strCoreName);
  } else {
    log("life < 0");
    lifeController->panelHeart->show();
  }
}

void ButtonManager::BtnBack() {
  if (step == 1) return showStep(0);
  goToScene->btnGoToScene(scenes::main.name);
}

void ButtonManager::showStep(int next) {
  step = next;
  canvasUpgrade->setShown(step == 0);
  canvasInterior->setShown(step == 1);
}

}  // namespace kolvash
