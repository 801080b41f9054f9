// The pause, the level's panels and the ways out.
#include "level/main_class_core.h"

#include "engine/animator.h"
#include "engine/game.h"
#include "level/audio_manager.h"
#include "progression/life_controller.h"
#include "shell/go_to_scene.h"

namespace kolvash {
namespace {

/// The seconds that a panel is given to open or to close.
constexpr double panelTime = 0.5;

Routine hideWhenClosed(Object* panel) {
  co_await seconds(panelTime);
  panel->hide();
}

}  // namespace

void MainClassCore::pauseGame() {
  for (const int station : {0, 1}) {
    hub->audioManager[station]->characterAudio->setMuted(true);
    hub->audioManager[station]->manageToolsSound(true);
    collidersBeforePause_[station] = panelColliders[station]->shown();
  }
  marketCollider(false);
  setTimeScale(0);
  pausePanel->show();
}

void MainClassCore::resumeGame() {
  setTimeScale(1);
  for (const int station : {0, 1}) {
    hub->audioManager[station]->characterAudio->setMuted(false);
    hub->audioManager[station]->manageToolsSound(false);
    panelColliders[station]->setShown(collidersBeforePause_[station]);
  }
  pausePanel->hide();
}

void MainClassCore::setTimeScale(float scale) { game().timeScale = scale; }

void MainClassCore::marketCollider(bool shown) {
  for (const auto& collider : panelColliders) collider->setShown(shown);
}

void MainClassCore::go(const std::string& sceneName) {
  setTimeScale(1);
  hub->gotoSence->btnGoToScene(sceneName);
  if (const auto music = hub->audioManager[0]->mainAudio) music->play();
}

void MainClassCore::restartBtn() {
  if (!hub->lifeController->canEnterLevel()) {
    hub->lifeController->panelHeart->show();
    return;
  }
  setTimeScale(1);
  hub->gotoSence->btnGoToScene(strCoreName);
}

void MainClassCore::openPanel(Object& panel) {
  if (isPaused != PanelPause::None) return;
  isPaused = PanelPause::Moving;
  panel.show();
  panelMove_ = startRoutine(pauseBehindPanel());
}

Routine MainClassCore::pauseBehindPanel() {
  co_await seconds(panelTime);
  isPaused = PanelPause::Open;
  // The level may have ended while the panel opened, and the finish runs on normal time.
  if (!isFinishGame) setTimeScale(0);
}

void MainClassCore::ClosePanelMenu() {
  if (isPaused == PanelPause::Open) isPaused = PanelPause::Moving;
}

void MainClassCore::closePanelanim(Animator& animator) {
  // A panel that is closed while it still opens must not stop time afterwards.
  panelMove_.stop();
  setTimeScale(1);
  animator.play("CloseAnim");
  panelMove_ = startRoutine(endPanelPause());
}

Routine MainClassCore::endPanelPause() {
  co_await seconds(panelTime);
  isPaused = PanelPause::None;
}

void MainClassCore::closePanel(Object& panel) { startRoutine(hideWhenClosed(&panel)); }

}  // namespace kolvash
