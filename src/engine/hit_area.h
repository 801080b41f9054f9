// Rectangles that a tap can hit: colliders, which rules ask about, and widgets, which act on their own.
#pragma once

#include <functional>
#include <vector>

#include "engine/object.h"

namespace kolvash {

class HitArea : public Component {
public:
  explicit HitArea(Vec2 areaSize) : size(areaSize) {}

  /// In the object's space.
  Vec2 size;
  Vec2 offset;

  Rect area() const { return Rect::around(offset, size); }
  Rect worldArea() const { return object().worldTransform().bounds(area()); }
};

/// A tap target that does nothing itself: rules read `Input::tappedCollider` and its object's tag.
class Collider : public HitArea {
public:
  using HitArea::HitArea;
  /// False for a zone that only triggers notice.
  bool tappable = true;
};

/// Reports when it begins and ceases to overlap each of the colliders that it watches.
class TriggerZone : public HitArea {
public:
  using HitArea::HitArea;

  void watch(Collider& collider) { watched_.push_back({&collider}); }
  std::function<void(Collider&)> onEnter;
  std::function<void(Collider&)> onExit;

protected:
  void lateUpdate() override;

private:
  struct Watched {
    Collider* collider;
    bool inside = false;
  };
  std::vector<Watched> watched_;
};

class Widget : public HitArea {
public:
  using HitArea::HitArea;

  /// A widget that is not interactable does nothing, but still covers what lies under it.
  bool interactable = true;

  /// Whether tapping it has an effect, which makes it a target for the driver.
  virtual bool answersTaps() const { return true; }
  virtual bool hidesColliders() const { return true; }

  // Points are on the stage.
  virtual void pointerDown(Vec2) {}
  virtual void pointerDrag(Vec2) {}
  /// `tapped` is false when the pointer has left the widget or a scroll view has taken it over.
  virtual void pointerUp(bool /*tapped*/) {}
  /// Whether it follows a drag itself, so that a scroll view around it keeps still.
  virtual bool keepsDrag() const { return false; }
};

/// Swallows taps: the ground of a modal panel, or a lock over the widgets.
class Blocker : public Widget {
public:
  explicit Blocker(Vec2 areaSize = stageSize) : Widget(areaSize) {}

  /// When true it blocks only widgets, and colliders are tapped through it.
  bool letsCollidersThrough = false;

  bool answersTaps() const override { return false; }
  bool hidesColliders() const override { return !letsCollidersThrough; }
};

}  // namespace kolvash
