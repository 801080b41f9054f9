// The pause, the level's panels and the ways out.
#include "level/main_class_core.h"

#include "engine/animator.h"
#include "engine/game.h"
#include "level/audio_manager.h"
#include "progression/life_controller.h"
#include "shell/go_to_scene.h"

namespace kolvash {

void MainClassCore::pauseGame() {
  for (const int station : {0, 1}) {
    hub->audioManager[station]->characterAudio->setMuted(true);
    hub->audioManager[station]->manageToolsSound(true);
    collidersBeforePause_[station] = panelColliders[station]->shown();
  }
  marketCollider(false);
  game().timeScale = 0;
  pausePanel->show();
}

void MainClassCore::resumeGame() {
  game().timeScale = 1;
  for (const int station : {0, 1}) {
    hub->audioManager[station]->characterAudio->setMuted(false);
    hub->audioManager[station]->manageToolsSound(false);
    panelColliders[station]->setShown(collidersBeforePause_[station]);
  }
  pausePanel->hide();
}

void MainClassCore::marketCollider(bool shown) {
  for (const auto& collider : panelColliders) collider->setShown(shown);
}

void MainClassCore::go(const std::string& sceneName) {
  game().timeScale = 1;
  hub->gotoSence->btnGoToScene(sceneName);
  if (const auto music = hub->audioManager[0]->mainAudio) music->play();
}

void MainClassCore::restartBtn() {
  if (!hub->lifeController->canEnterLevel()) {
    hub->lifeController->panelHeart->show();
    return;
  }
  game().timeScale = 1;
  hub->gotoSence->btnGoToScene(strCoreName);
}

void MainClassCore::openPanel(Object& panel) {
  if (isPaused_ != PanelPause::None) return;
  isPaused_ = PanelPause::Moving;
  panel.show();
  panelMove_ = startRoutine(pauseBehindPanel());
}

Routine MainClassCore::pauseBehindPanel() {
  co_await seconds(0.5);
  isPaused_ = PanelPause::Open;
  game().timeScale = 0;
}

void MainClassCore::closePanel(Animator& panel) {
  // A panel that is closed while it still opens must not stop time afterwards.
  panelMove_.stop();
  isPaused_ = PanelPause::Moving;
  game().timeScale = 1;
  panel.play("CloseAnim");
  panelMove_ = startRoutine(hidePanel(&panel.object()));
}

Routine MainClassCore::hidePanel(Object* panel) {
  co_await seconds(0.5);
  panel->hide();
  isPaused_ = PanelPause::None;
}

}  // namespace kolvash
