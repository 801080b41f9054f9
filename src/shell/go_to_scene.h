// The loading screen, behind which a scene is loaded by name, and the main scene's one-second cover.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/label.h"

namespace kolvash {

/// Its own object is the cover.
class EnterToScene : public Component {
public:
  void btnGoToMap();

protected:
  void start() override { startRoutine(hideSoon()); }

private:
  Routine hideSoon();
};

/// Lives on an object that is always live, apart from its panel.
class GoToScene : public Component {
public:
  /// At least one.
  std::vector<std::string> strTips;
  Ref<Label> txtTip;
  Ref<Object> objScenePanel;
  Ref<EnterToScene> enterToScene;

  void btnGoToScene(std::string_view sceneName) { startRoutine(IEGoToScene(std::string(sceneName))); }
  Routine IEGoToScene(std::string sceneName);
  void btnGoToMap() { enterToScene->btnGoToMap(); }
  /// Shows the loading panel with a tip drawn by chance.
  void showPanel();
};

}  // namespace kolvash
