// The lives in a shop scene: the one that entering costs, and the retry that needs another.
#pragma once

#include <string>

#include "engine/label.h"

namespace kolvash {

class GoToScene;
class LifeController;

class CoreLifeManager : public Component {
public:
  Ref<LifeController> lifeController;
  Ref<GoToScene> gotoSence;
  /// The scene's name.
  std::string strCoreName;

  /// Tells that no life is left; its button leads to `openPanelLife`.
  Ref<Object> panelMessage;
  Ref<Label> txtTitlePanelMessage, txtPanelMessage;

  void btnReload();
  void openPanelLife();

protected:
  void start() override;
};

}  // namespace kolvash
