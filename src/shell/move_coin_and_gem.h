// A coin or a gem that flies from a reward to its counter. `UIController::flyIn` starts it.
#pragma once

#include "engine/animator.h"
#include "engine/label.h"

namespace kolvash {

class UIController;

/// Its object is hidden between flights, and shares its parent with that of `goUpAnimator`.
class MoveCoinAndGem : public Component {
public:
  Ref<UIController> uiController;
  bool isGem = false;
  bool both = false;
  /// In the parent's units a second.
  float speed = 1100;
  Ref<Object> startTransform;
  Ref<Label> txtValue;
  /// The amount that rises at the counter: "GetCoin" and "getBothCoin", or "GetGem" and "getBothGem".
  Ref<Animator> goUpAnimator;

protected:
  void onEnable() override;
  void update() override;
};

}  // namespace kolvash
