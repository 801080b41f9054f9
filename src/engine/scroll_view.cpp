/*
 * Moves a content object behind a clipping window. Dragging, the wheel, the scrollbar and gliding
 * all go through moveTo, which keeps the content in its bounds. While a drag lasts, lateUpdate
 * measures its speed, and after the release it lets the content glide on at that speed, slowing
 * down.
 */
#include "engine/scroll_view.h"

#include "engine/game.h"
#include "engine/slider.h"
#include "engine/stage.h"

namespace kolvash {

Vec2 ScrollView::slack() const {
  return {std::max(0.f, contentSize.x - size.x) / 2, std::max(0.f, contentSize.y - size.y) / 2};
}

void ScrollView::moveTo(Vec2 position) {
  const Vec2 limit = slack();
  // In a view 300 high, content of 500 can move 100 either way, while content of 200 sits at 50,
  // which puts its top edge on the view's.
  content->position = {
      std::clamp(position.x, -limit.x, limit.x),
      limit.y > 0 ? std::clamp(position.y, -limit.y, limit.y) : (size.y - contentSize.y) / 2};
}

void ScrollView::bringIntoView(Vec2 point, Vec2 margin) {
  velocity_ = {};
  const Vec2 at = object().worldTransform().undo(point);
  const Vec2 room{std::max(0.f, size.x / 2 - margin.x), std::max(0.f, size.y / 2 - margin.y)};
  const Vec2 inside{std::clamp(at.x, -room.x, room.x), std::clamp(at.y, -room.y, room.y)};
  moveTo(content->position + inside - at);
}

float ScrollView::verticalPosition() const {
  // Content moved down shows its top: with a slack of 100, y = -100 gives 1 and y = 100 gives 0.
  return slack().y > 0 ? 0.5f - content->position.y / (2 * slack().y) : 1;
}

void ScrollView::setVerticalPosition(float position) {
  velocity_ = {};
  moveTo({content->position.x, slack().y * (1 - 2 * position)});
}

void ScrollView::attachScrollbar(Slider& scrollbar) {
  scrollbar_ = &scrollbar;
  scrollbar.onChange = [this](float value) { setVerticalPosition(value); };
}

void ScrollView::turnWheel(float notches) {
  const float step = notches * 70;
  velocity_ = {};
  moveTo(content->position + (slack().x > slack().y ? Vec2{step, 0} : Vec2{0, -step}));
}

void ScrollView::pointerDown(Vec2 point) {
  dragging_ = true;
  velocity_ = {};
  lastPosition_ = content->position;
  grip_ = object().worldTransform().undo(point) - content->position;
}

void ScrollView::pointerDrag(Vec2 point) {
  // A drag begun before the view was held still goes no further.
  if (interactable) moveTo(object().worldTransform().undo(point) - grip_);
}

void ScrollView::lateUpdate() {
  const float delta = game().unscaledDeltaTime();
  if (dragging_) {
    // Averaged over frames, so the speed dies away if the pointer rests before the release. A
    // frame of no length is skipped, as it would divide by zero.
    if (delta > 0) velocity_ = velocity_ * 0.6f + (content->position - lastPosition_) * (0.4f / delta);
    lastPosition_ = content->position;
  } else {
    // It glides on after a flick, and keeps to its bounds whoever moved or resized the content.
    moveTo(content->position + velocity_ * delta);
    velocity_ = velocity_.length() < 10 ? Vec2{} : velocity_ * std::exp(-6 * delta);
  }
  // Set directly, because onChange would come back through setVerticalPosition and stop the glide.
  if (scrollbar_) scrollbar_->value = verticalPosition();
}

void ScrollView::adjust(Placement& placement) const {
  placement.clip = placement.clip.intersection(placement.transform.bounds(area()));
}

}  // namespace kolvash
