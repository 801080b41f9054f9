// Leads the player through a pre-level scene: upgrade screen, interior screen, and on into the level.
#pragma once

#include <string>

#include "engine/object.h"

namespace kolvash {

class GoToScene;
class LifeController;

class ButtonManager : public Component {
public:
  Ref<LifeController> lifeController;
  Ref<GoToScene> goToScene;
  Ref<Object> canvasUpgrade, canvasInterior;
  /// The scene of the shop.
  std::string strCoreName;
  /// 0 on the upgrade screen, 1 on the interior screen.
  int step = 0;

  void BtnNext();
  void BtnBack();

private:
  void showStep(int next);
};

}  // namespace kolvash
