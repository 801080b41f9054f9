// A coin or a gem that flies from a reward to its counter. `UIController::flyIn` starts it.
#pragma once

#include "engine/animator.h"
#include "engine/label.h"
#include "platform/geometry.h"

namespace kolvash {

class UIController;

/// Its object is hidden between flights, and shares its parent with that of `goUpAnimator`.
class MoveCoinAndGem : public Component {
public:
  /// Where the flights end, in the parent's space.
  static constexpr Vec2 coinTarget{-67.3f, 0}, gemTarget{56.9f, 0};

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
