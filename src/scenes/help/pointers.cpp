/*
 * Points at things to tap and darkens the rest. A copy made by addCopy sits on its original,
 * follows it with each update and hands taps on to it; a Veil among the same siblings finds the
 * first shown Highlight and shades the stage around its frame; a Lift raises the original itself
 * above the shade. Showing and hiding objects drives the lifting and restoring, through onEnable
 * and onDisable.
 */
#include "scenes/help/pointers.h"

#include "engine/game.h"
#include "scenes/help/help.h"
#include "scenes/kit/effects.h"
#include "shell/layers.h"

namespace kolvash::help {
namespace {

/// From the fingertip to the far corner of the cuff.
constexpr Vec2 handReach{90, -115};
constexpr Vec2 frameMargin{30, 30};

}  // namespace

// Tries the hand as drawn, then flipped sideways, upside down and both, and takes the first that
// stays on the stage and off the busy area. With 50 units left to the right edge, the 90 it needs
// do not fit, so it flips to the left. If none fits, the last scale stays.
void Hand::pose() {
  const Vec2 tip = object().worldPosition();
  const Rect busy = keepsOff ? keepsOff() : Rect{};
  for (const Vec2 side : {Vec2{1, 1}, Vec2{-1, 1}, Vec2{1, -1}, Vec2{-1, -1}}) {
    const Vec2 reach{handReach.x * side.x, handReach.y * side.y};
    const Rect covered = Rect::around(tip + reach / 2, {handReach.x, -handReach.y});
    if (!stageRect.contains(tip + reach) || !covered.intersection(busy).empty()) continue;
    object().scale = side;
    return;
  }
}

Hand& addHand(Object& parent, Vec2 at) {
  Object& hand = parent.addChild("hand", at);
  hand.tag = helpHandTag;
  hand.order = Fingers;
  kit::decorate(addImage(hand, "ripple", "help/ripple").object(),
                Clip()
                    .loop()
                    .scale("", {{0, 0.2f}, {0.5f, 1.1f, Ease::Out}, {0.9f, 1.1f}})
                    .alpha("", {{0, 1}, {0.5f, 0}, {0.9f, 0}}));
  // It beats around its fingertip, which so never leaves the target.
  kit::decorate(addImage(hand, "picture", "icon/hand").object(),
                Clip()
                    .loop()
                    .scale("", {{0, 0.84f}, {0.5f, 1}, {0.9f, 0.84f, Ease::In}})
                    .rotate("", {{0, 0}, {0.5f, 7}, {0.9f, 0, Ease::In}}));
  return hand.add<Hand>();
}

void Lift::onEnable() {
  layer_ = std::exchange(lifted_.layer, layers::Help);
  order_ = std::exchange(lifted_.order, Lifted);
  group_ = lifted_.parent();
  while (group_ && !group_->sortingGroup) group_ = group_->parent();
  if (group_) group_->sortingGroup = false;

  for (Object* above = lifted_.parent(); above && !view_; above = above->parent())
    view_ = above->get<ScrollView>();
  if (!view_) return;
  const Button* button = lifted_.get<Button>();
  view_->bringIntoView(lifted_.worldPosition(), button ? button->worldArea().size() / 2 : Vec2{});
  viewWasInteractable_ = std::exchange(view_->interactable, false);
}

// Clearing both pointers matters as much as restoring: with `view_` still set, the next onEnable
// would skip its search.
void Lift::onDisable() {
  lifted_.layer = layer_;
  lifted_.order = order_;
  if (group_) std::exchange(group_, nullptr)->sortingGroup = true;
  if (view_) std::exchange(view_, nullptr)->interactable = viewWasInteractable_;
}

void Highlight::onEnable() {
  // A copy that takes a single tap has switched itself off; showing it again re-arms it.
  if (copy) copy->interactable = true;
  follow();
}

// Writes a world centre into a local position, so the parent has to sit unscaled at the stage's
// origin. A target of 200 by 80 gets a frame of 230 by 110.
void Highlight::follow() {
  const Rect area = original->worldArea();
  object().position = area.centre();
  frame->size = area.size() + frameMargin;
  if (copy) copy->size = area.size();
}

void Veil::awake() {
  constexpr Color shade = kit::dimming.withAlpha(0.28f);
  object().order = Shade;
  parts_[0] = addImage(object(), "hole", "help/hole");
  parts_[0]->color = shade;
  for (std::size_t i = 1; i < parts_.size(); ++i) parts_[i] = addRectangle(object(), "strip", shade, {}, {});
}

const Highlight* Veil::shownHighlight() const {
  for (const auto& sibling : object().parent()->children()) {
    if (const Highlight* highlight = sibling->shown() ? sibling->get<Highlight>() : nullptr) return highlight;
  }
  return nullptr;
}

void Veil::pose() {
  const double now = game().unscaledTime();
  const auto passed = static_cast<float>(now - std::exchange(lastPose_, now));
  float& opacity = object().opacity;
  const Highlight* highlight = shownHighlight();
  if (highlight) {
    const Rect goal = Rect::around(highlight->object().position, *highlight->frame->size);
    // Covers the same share of the remaining way each frame, about 0.27 at 60 frames a second, so
    // the glide slows near its goal. An invisible veil jumps there instead of sliding over from
    // its last hole.
    const float share = opacity > 0 ? std::min(1.f, 16 * passed) : 1;
    hole_ = {hole_.min + (goal.min - hole_.min) * share, hole_.max + (goal.max - hole_.max) * share};
  }
  opacity = std::clamp(opacity + (highlight ? 4 : -2.5f) * passed, 0.f, 1.f);

  // On whole units the parts meet without seams.
  const auto whole = [](Vec2 point) { return Vec2{std::round(point.x), std::round(point.y)}; };
  const Vec2 low = whole(hole_.min), high = whole(hole_.max), far = stageRect.max;
  // Hole, below, above, left, right, in the order of `parts_`. The lower and upper strips span the
  // stage's full width, so the side ones need only the hole's height.
  const Rect areas[] = {{low, high},
                        {stageRect.min, {far.x, low.y}},
                        {{-far.x, high.y}, far},
                        {{-far.x, low.y}, {low.x, high.y}},
                        {{high.x, low.y}, {far.x, high.y}}};
  for (std::size_t i = 0; i < parts_.size(); ++i) {
    parts_[i]->object().position = areas[i].centre();
    parts_[i]->size = areas[i].empty() ? Vec2{} : areas[i].size();
  }
}

Object& addHighlight(Object& parent, std::string name, HitArea& original) {
  Object& object = parent.addChild(std::move(name)).hide();
  object.order = Copies;
  auto& highlight = object.add<Highlight>();
  highlight.original = original;
  highlight.frame = addImage(object, "frame", "help/frame");
  kit::decorate(highlight.frame->object(), Clip().loop().alpha("", {{0, 1}, {0.45f, 0.75f}, {0.9f, 1}}));
  return object;
}

Button& addCopy(Object& parent, std::string name, Button& original) {
  Object& object = addHighlight(parent, std::move(name), original);
  // Asks the original at the moment of the tap and then runs its handler, so the copy needs no
  // rules of its own. The original has to outlive it.
  auto& copy = object.add<Button>(original.size, [&original] {
    if (original.interactable) original.pointerUp(true);
  });
  copy.clickSound.clear();
  copy.disabledTint = {};
  object.get<Highlight>()->copy = copy;
  return copy;
}

}  // namespace kolvash::help
