// Closes panels with their animation.
#pragma once

#include "engine/animator.h"

namespace kolvash {

class PanelController : public Component {
public:
  /// Plays "closePanel" and hides the animator's object half a second later.
  void ClosePanel(Animator& animator) { startRoutine(close(&animator)); }

private:
  static Routine close(Animator* animator) {
    animator->play("closePanel");
    co_await seconds(0.5);
    animator->object().hide();
  }
};

}  // namespace kolvash
