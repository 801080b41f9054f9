// What shows the player where to tap: the hand, and the highlighted copy of a button.
#pragma once

#include <array>

#include "engine/button.h"
#include "engine/image.h"
#include "engine/scroll_view.h"

namespace kolvash::help {

/// The orders within the help layer, back to front.
enum Order : int { Shade = -10, Lifted = 0, Lock = 50, Copies, Pages, GoOn, Fingers };

/// Its object lies at the fingertip. It comes from whichever side is free.
class Hand : public Component {
public:
  /// The stage area that it should leave uncovered; optional.
  std::function<Rect()> keepsOff;

protected:
  void pose() override;
};

Hand& addHand(Object& parent, Vec2 at = {});

/// Draws another object above a tutorial's shade for as long as its own is shown.
class Lift : public Component {
public:
  explicit Lift(Object& lifted) : lifted_(lifted) {}

protected:
  void onEnable() override;
  void onDisable() override;

private:
  Object& lifted_;
  std::optional<int> layer_, order_;
  /// The scroll view that holds it, which keeps still meanwhile: a finger on the lifted object would
  /// otherwise drag it out of sight, and leave nothing to tap.
  ScrollView* view_ = nullptr;
  bool viewWasInteractable_ = true;
  /// The panel that would hold it down, and is no sorting group meanwhile.
  Object* group_ = nullptr;
};

/// A golden frame that keeps its object on something to tap.
class Highlight : public Component {
public:
  Ref<HitArea> original;
  Ref<Image> frame;
  /// Takes the taps in the original's place; empty where they go through to it.
  Ref<Button> copy;

protected:
  void onEnable() override;
  void update() override { follow(); }

private:
  void follow();
};

/// Shades the stage around the highlight that is shown among its siblings. It glides from one to the next,
/// and fades away when none follows.
class Veil : public Component {
protected:
  void awake() override;
  void onEnable() override { object().opacity = 0; }
  void pose() override;

private:
  const Highlight* shownHighlight() const;

  /// The frame around the hole, and the four strips around that.
  std::array<Ref<Image>, 5> parts_;
  Rect hole_;
  double lastPose_ = 0;
};

/// Hidden at first, as is a copy.
Object& addHighlight(Object& parent, std::string name, HitArea& original);
/// A highlight above the lock that does what the original does, whenever the original would.
Button& addCopy(Object& parent, std::string name, Button& original);

}  // namespace kolvash::help
