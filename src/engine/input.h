// Turns the display's events into taps, drags and typing, and decides what each one hits.
#pragma once

#include <deque>
#include <optional>
#include <vector>

#include "engine/hit_area.h"
#include "engine/stage.h"

namespace kolvash {

class InputField;
class ScrollView;

struct TapTarget {
  Object* object;
  /// A point on the stage where a tap reaches it.
  Vec2 point;
};

class Input {
public:
  explicit Input(Game& game) : game_(game) {}

  /// The pointer went down in this frame.
  bool pointerWentDown() const { return wentDown_; }
  /// The collider that this frame's tap hit, or null.
  Collider* tappedCollider() const { return tappedCollider_; }
  Vec2 pointer() const { return pointer_; }
  /// The Back key was pressed in this frame, and nothing has taken the press yet.
  bool backPressed() const { return backPressed_; }
  /// Uses the press up: like a tap, it does one thing.
  void takeBack() { backPressed_ = false; }
  /// The window went out of sight, and the player has not come back to it since: no showing, focus, tap or
  /// key.
  bool away() const { return away_; }

  /// Everything that a tap can reach now, front to back.
  std::vector<TapTarget> targets();
  /// Where a tap reaches the object's widget or collider now, if anywhere.
  std::optional<Vec2> reach(const Object& object);
  /// Some area of the object or of what it holds, whether it answers taps or only swallows them, is the
  /// first that a tap would meet somewhere: nothing lies over all of it.
  bool uncovered(const Object& object);
  /// The object that a tap at the point would act on, or null.
  Object* targetAt(Vec2 point);

  /// Queues an event as if the display had sent it.
  void push(InputEvent event) { queue_.push_back(std::move(event)); }
  void focus(InputField* field);
  InputField* focused() const { return focused_; }

  void beginFrame();
  void forget(const Component& component);

private:
  struct Placed {
    HitArea* area;
    /// Null for a collider.
    Widget* widget;
    Placement placement;

    bool contains(Vec2 point) const;
    bool answers() const;
  };

  /// Front to back.
  std::vector<Placed> placeAreas();
  static const Placed* hit(const std::vector<Placed>& areas, Vec2 point);
  static std::optional<Vec2> reach(const std::vector<Placed>& areas, const Placed& target);
  /// Where a tap would meet the area before any other, whether or not it answers.
  static std::optional<Vec2> frontmostPoint(const std::vector<Placed>& areas, const Placed& target);

  void handle(const InputEvent& event);
  void press();
  void drag();
  void release(bool mayTap);
  void scrollByWheel(float notches);

  Game& game_;
  std::deque<InputEvent> queue_;
  Vec2 pointer_;
  Vec2 pressedAt_;
  bool wentDown_ = false;
  bool backPressed_ = false;
  bool away_ = false;
  Collider* tappedCollider_ = nullptr;
  Widget* pressed_ = nullptr;
  Rect pressedArea_;
  /// The scroll view around the pressed widget, which takes over once the pointer has moved far enough.
  ScrollView* scrollAround_ = nullptr;
  InputField* focused_ = nullptr;
};

}  // namespace kolvash
