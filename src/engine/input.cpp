/*
 * Handles queued events at the start of a frame and keeps the state of a press from one event to
 * the next. A hit is decided by placing the active areas front to back and taking the first that
 * contains the point, with blockers as a special case. A press on a widget goes to its pointer
 * methods and may pass to a scroll view around it, while a collider is merely recorded for the
 * frame. Components are held by plain pointers, so `forget` must run before one is destroyed.
 */
#include "engine/input.h"

#include <algorithm>
#include <ranges>

#include "engine/game.h"
#include "engine/guard.h"
#include "engine/input_field.h"
#include "engine/scroll_view.h"

namespace kolvash {
namespace {

/// A finger wobbles; a shorter move than this is still a tap.
constexpr float dragThreshold = 12;

ScrollView* scrollViewAround(const Object& object) {
  for (const Object* above = &object; above; above = above->parent()) {
    if (auto* view = above->get<ScrollView>(); view && view->active() && view->interactable) return view;
  }
  return nullptr;
}

}  // namespace

bool Input::Placed::contains(Vec2 point) const {
  // The clip is on the stage but the area is in the object's space, so the point is taken back
  // through the transform. `placeAreas` leaves out zero determinants, which have no inverse.
  return placement.clip.contains(point) && area->area().contains(placement.transform.undo(point));
}

bool Input::Placed::answers() const {
  return !widget || (widget->interactable && placement.interactable && widget->answersTaps());
}

std::vector<Input::Placed> Input::placeAreas() {
  std::vector<Placed> areas;
  for (const PlacedObject& placed : game_.stage().place() | std::views::reverse) {
    if (!placed.placement.takesTaps || placed.placement.transform.determinant() == 0) continue;
    if (auto* widget = placed.object->get<Widget>(); widget && widget->active()) {
      areas.push_back({widget, widget, placed.placement});
    }
    if (auto* collider = placed.object->get<Collider>();
        collider && collider->active() && collider->tappable) {
      areas.push_back({collider, nullptr, placed.placement});
    }
  }
  return areas;
}

// A blocker that lets colliders through sets `widgetsLocked` and the search goes on: a collider
// next under it is hit, a button next under it gives null. The result points into `areas`, which
// must outlive it.
const Input::Placed* Input::hit(const std::vector<Placed>& areas, Vec2 point) {
  bool widgetsLocked = false;
  for (const Placed& placed : areas) {
    if (!placed.contains(point)) continue;
    if (!placed.widget) return &placed;
    if (!placed.widget->hidesColliders()) {
      widgetsLocked = true;
    } else {
      // A locked widget still hides the colliders under it.
      return widgetsLocked ? nullptr : &placed;
    }
  }
  return nullptr;
}

std::optional<Vec2> Input::reach(const std::vector<Placed>& areas, const Placed& target) {
  return target.answers() ? frontmostPoint(areas, target) : std::nullopt;
}

std::optional<Vec2> Input::frontmostPoint(const std::vector<Placed>& areas, const Placed& target) {
  const Rect visible =
      target.placement.transform.bounds(target.area->area()).intersection(target.placement.clip);
  if (visible.empty()) return {};
  // Tries the centre first, then points further out: on a visible part 100 wide, x goes 0, -25,
  // 25, -45, 45 from the centre. `target` must be an element of `areas`, since it is compared by
  // address.
  constexpr float shares[] = {0, -0.25f, 0.25f, -0.45f, 0.45f};
  for (const float y : shares) {
    for (const float x : shares) {
      const Vec2 point = visible.centre() + Vec2{visible.size().x * x, visible.size().y * y};
      if (hit(areas, point) == &target) return point;
    }
  }
  return {};
}

std::vector<TapTarget> Input::targets() {
  const std::vector<Placed> areas = placeAreas();
  std::vector<TapTarget> found;
  for (const Placed& placed : areas) {
    if (const auto point = reach(areas, placed)) found.push_back({&placed.area->object(), *point});
  }
  return found;
}

std::optional<Vec2> Input::reach(const Object& object) {
  if (!object.live()) return {};
  const std::vector<Placed> areas = placeAreas();
  for (const Placed& placed : areas) {
    if (&placed.area->object() != &object) continue;
    if (const auto point = reach(areas, placed)) return point;
  }
  return {};
}

bool Input::uncovered(const Object& object) {
  if (!object.live()) return false;
  const std::vector<Placed> areas = placeAreas();
  return std::ranges::any_of(areas, [&](const Placed& placed) {
    for (const Object* each = &placed.area->object(); each; each = each->parent()) {
      if (each == &object) return frontmostPoint(areas, placed).has_value();
    }
    return false;
  });
}

Object* Input::targetAt(Vec2 point) {
  const std::vector<Placed> areas = placeAreas();
  const Placed* placed = hit(areas, point);
  return placed && placed->answers() ? &placed->area->object() : nullptr;
}

void Input::beginFrame() {
  wentDown_ = backPressed_ = false;
  tappedCollider_ = nullptr;
  for (InputEvent& event : game_.platform().display->pollEvents()) push(std::move(event));
  // A second tap waits for the next frame, so that the first has had its whole effect.
  while (!queue_.empty() && !(wentDown_ && queue_.front().kind == InputEvent::Kind::PointerDown)) {
    // Taken off the queue first, so an event whose handling throws is not handled again.
    const InputEvent event = std::move(queue_.front());
    queue_.pop_front();
    handle(event);
  }
}

void Input::handle(const InputEvent& event) {
  using enum InputEvent::Kind;
  // A tap or a key is the player, back at the window; a pointer passes over a window in the background too.
  if (event.kind != PointerMove && event.kind != PointerUp && event.kind != Quit)
    away_ = event.kind == Hidden;
  switch (event.kind) {
    case PointerDown:
      // Ends a press whose up never came, without a tap.
      release(false);
      pointer_ = event.position;
      return press();
    case PointerMove: pointer_ = event.position; return drag();
    case PointerUp:
      pointer_ = event.position;
      // The up may be far from the last move. Dragging first lets a scroll view take over, so that
      // a quick swipe does not end as a tap.
      drag();
      return release(true);
    case Wheel: pointer_ = event.position; return scrollByWheel(event.wheel);
    case Text:
    case Backspace:
    case Enter:
      if (InputField* field = focused_) guarded(*field, [&] { field->edit(event); });
      return;
    case Back: backPressed_ = true; return;
    case Quit: return game_.quit();
    case Hidden:
    case Shown: return;
  }
}

void Input::press() {
  wentDown_ = true;
  pressedAt_ = pointer_;
  const std::vector<Placed> areas = placeAreas();
  const Placed* placed = hit(areas, pointer_);
  // Stands before the early returns, so a tap on nothing or on a collider takes the focus away
  // too.
  if (focused_ && (!placed || placed->widget != focused_)) focus(nullptr);
  if (!placed) return;
  if (!placed->widget) {
    tappedCollider_ = static_cast<Collider*>(placed->area);
    return;
  }
  if (!placed->placement.interactable) return;
  Widget& widget = *placed->widget;
  // Set before the widget's own `interactable` is checked, so a list can still be dragged by a
  // disabled button in it.
  if (!widget.keepsDrag()) scrollAround_ = scrollViewAround(widget.object());
  if (!widget.interactable) return;
  pressed_ = &widget;
  // Kept from the moment of the press, so a widget that moves or shrinks under the finger is
  // judged by where it was.
  pressedArea_ = widget.worldArea();
  guarded(widget, [&] { widget.pointerDown(pointer_); });
}

void Input::drag() {
  // On a level drag, a press at x 100 stays with the widget up to 112. At 113 the widget is
  // released untapped, and the view gets a press at 100 and then a drag to 113, so no movement is
  // lost. `view` is copied because `release` clears `scrollAround_`.
  if (scrollAround_ && distance(pointer_, pressedAt_) > dragThreshold) {
    ScrollView* view = scrollAround_;
    release(false);
    pressed_ = view;
    view->pointerDown(pressedAt_);
  }
  if (pressed_ && pressed_->active()) guarded(*pressed_, [&] { pressed_->pointerDrag(pointer_); });
}

void Input::release(bool mayTap) {
  scrollAround_ = nullptr;
  Widget* widget = std::exchange(pressed_, nullptr);
  if (!widget) return;
  // A panel or a lock that came up while the finger was down has taken the widget out of reach.
  const auto blocked = [&] {
    // The walk stops at the widget itself, so a blocker counts only in front of it, and only where
    // it covers the pressed point.
    for (const Placed& placed : placeAreas()) {
      if (placed.widget == widget) break;
      if (dynamic_cast<Blocker*>(placed.widget) && placed.contains(pressedAt_)) return true;
    }
    return false;
  };
  const bool tapped =
      mayTap && widget->active() && widget->interactable && pressedArea_.contains(pointer_) && !blocked();
  guarded(*widget, [&] { widget->pointerUp(tapped); });
}

void Input::scrollByWheel(float notches) {
  const std::vector<Placed> areas = placeAreas();
  const Placed* placed = hit(areas, pointer_);
  if (ScrollView* view = placed ? scrollViewAround(placed->area->object()) : nullptr)
    view->turnWheel(notches);
}

void Input::focus(InputField* field) {
  if (field == focused_) return;
  focused_ = field;
  game_.platform().display->setTextInput(field != nullptr);
}

void Input::forget(const Component& component) {
  // The focus is not cleared here; an InputField gives it up in `onDisable`.
  if (&component == pressed_) pressed_ = nullptr;
  if (&component == scrollAround_) scrollAround_ = nullptr;
  if (&component == tappedCollider_) tappedCollider_ = nullptr;
}

}  // namespace kolvash
