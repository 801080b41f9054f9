// A value between 0 and 1, set by dragging a handle along the widget. It also serves as a scrollbar.
#pragma once

#include "engine/hit_area.h"

namespace kolvash {

/// It runs along its longer side: left to right, or bottom to top.
class Slider : public Widget {
public:
  using Widget::Widget;

  float value = 0;
  /// A child of the slider's object.
  Ref<Object> handle;
  /// The handle's length along the track.
  float handleLength = 0;
  /// Called when the player moves it.
  std::function<void(float)> onChange;

  void pointerDown(Vec2 point) override { pointerDrag(point); }
  void pointerDrag(Vec2 point) override;
  bool keepsDrag() const override { return true; }

protected:
  void pose() override;

private:
  /// From the handle's place at 0 to its place at 1.
  Vec2 travel() const;
};

}  // namespace kolvash
