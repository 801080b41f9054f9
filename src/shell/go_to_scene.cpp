/*
 * Covers scene changes: one component hides its cover after a second, the other shows a tip and
 * then drives a held load to its end.
 */
#include "shell/go_to_scene.h"

#include "engine/game.h"
#include "engine/unicode.h"

namespace kolvash {

void EnterToScene::btnGoToMap() {
  object().show();
  startRoutine(hideSoon());
}

Routine EnterToScene::hideSoon() {
  co_await seconds(1);
  object().hide();
}

void GoToScene::showPanel() {
  // The remainder below would divide by zero without a tip.
  if (strTips.empty()) throw Fault("the loading screen has no tips");
  objScenePanel->show();
  const auto draw = static_cast<std::size_t>(game().random().range(1000, 5000));
  txtTip->setText(shape("راهنما: " + strTips[draw % strTips.size()]));
}

Routine GoToScene::IEGoToScene(std::string sceneName) {
  showPanel();
  // The panel is drawn before the load can hold up a frame.
  co_await nextFrame();
  co_await nextFrame();
  const auto load = game().loadSceneHeld(sceneName);
  while (!load->done) {
    // The load is held, so it needs this permission to finish.
    if (load->progress >= 0.9f) load->allowActivation = true;
    co_await nextFrame();
  }
}

}  // namespace kolvash
