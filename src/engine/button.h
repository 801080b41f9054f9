// A widget that sinks under the finger, clicks and runs its action when the finger lifts.
#pragma once

#include "engine/hit_area.h"

namespace kolvash {

class Button : public Widget {
public:
  using Action = std::function<void()>;
  explicit Button(Vec2 areaSize, Action action = {}) : Widget(areaSize), onClick(std::move(action)) {}

  Action onClick;
  /// Empty for a button whose action makes its own sound.
  std::string clickSound = "ui/click";
  /// How the object and its children are scaled while pressed and tinted while not interactable.
  float pressedScale = 0.93f;
  Color disabledTint{0.66f, 0.63f, 0.63f, 0.85f};

  /// Adds a step after the present action.
  void alsoOnClick(Action action);

  void pointerDown(Vec2) override { pressed_ = true; }
  void pointerUp(bool tapped) override;

protected:
  void adjust(Placement& placement) const override;

private:
  bool pressed_ = false;
};

}  // namespace kolvash
