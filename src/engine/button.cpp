/*
 * Tracks the press, which adjust turns into a smaller scale, and runs the click action on a
 * completed tap.
 */
#include "engine/button.h"

#include "engine/game.h"
#include "engine/stage.h"

namespace kolvash {

void Button::alsoOnClick(Action action) {
  onClick = [first = std::move(onClick), then = std::move(action)] {
    if (first) first();
    then();
  };
}

void Button::pointerUp(bool tapped) {
  // Cleared even without a tap, or the button would stay sunken.
  pressed_ = false;
  if (!tapped) return;
  if (!clickSound.empty()) game().playSound(clickSound);
  // A copy, because an action may replace itself.
  if (const Action action = onClick) action();
}

void Button::adjust(Placement& placement) const {
  if (!interactable) placement.tint = placement.tint * disabledTint;
  if (pressed_) placement.transform = placement.transform * Affine::of({}, 0, {pressedScale, pressedScale});
}

}  // namespace kolvash
