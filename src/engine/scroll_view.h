// A window onto a larger child, moved by dragging, by the mouse wheel or by a scrollbar.
#pragma once

#include "engine/hit_area.h"

namespace kolvash {

class Slider;

class ScrollView : public Widget {
public:
  using Widget::Widget;

  /// A child of the view's object, whose position is the centre of `contentSize`. It moves along every
  /// side on which it exceeds the view; a shorter one hangs from the top.
  Ref<Object> content;
  Vec2 contentSize;

  /// 1 at the top, 0 at the bottom.
  float verticalPosition() const;
  void setVerticalPosition(float position);
  /// Ties a scrollbar to the vertical position.
  void attachScrollbar(Slider& scrollbar);

  void stopGliding() { velocity_ = {}; }
  /// Moves the content as far as it goes towards having `point`, on the stage, at least `margin` inside the
  /// view.
  void bringIntoView(Vec2 point, Vec2 margin = {});
  void turnWheel(float notches);
  bool answersTaps() const override { return false; }
  bool keepsDrag() const override { return true; }
  void pointerDown(Vec2 point) override;
  void pointerDrag(Vec2 point) override;
  void pointerUp(bool) override { dragging_ = false; }

protected:
  void lateUpdate() override;
  void onDisable() override { velocity_ = {}; }
  void adjust(Placement& placement) const override;

private:
  /// How far the content can move from the middle.
  Vec2 slack() const;
  void moveTo(Vec2 position);

  Slider* scrollbar_ = nullptr;
  bool dragging_ = false;
  Vec2 grip_;
  Vec2 lastPosition_;
  Vec2 velocity_;
};

}  // namespace kolvash
