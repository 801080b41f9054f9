#include "scenes/help/pointers.h"

#include "scenes/help/help.h"
#include "scenes/kit/effects.h"
#include "shell/layers.h"

namespace kolvash::help {
namespace {

/// From the fingertip to the far corner of the cuff.
constexpr Vec2 handReach{90, -115};
constexpr Vec2 frameMargin{30, 30};

}  // namespace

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
                Clip().loop().scale("", {{0, 0.2f}, {0.5f, 1.1f, Ease::Out}, {0.9f, 1.1f}})
                    .alpha("", {{0, 1}, {0.5f, 0}, {0.9f, 0}}));
  // It beats around its fingertip, which so never leaves the target.
  kit::decorate(addImage(hand, "picture", "icon/hand").object(),
                Clip().loop().scale("", {{0, 0.84f}, {0.5f, 1}, {0.9f, 0.84f, Ease::In}})
                    .rotate("", {{0, 0}, {0.5f, 7}, {0.9f, 0, Ease::In}}));
  return hand.add<Hand>();
}

void Lift::onEnable() {
  layer_ = std::exchange(lifted_.layer, layers::Help);
  order_ = std::exchange(lifted_.order, Lifted);
}

void Lift::onDisable() {
  lifted_.layer = layer_;
  lifted_.order = order_;
}

void Highlight::onEnable() {
  if (copy) copy->interactable = true;
  follow();
}

void Highlight::follow() {
  const Rect area = original->worldArea();
  object().position = area.centre();
  frame->size = area.size() + frameMargin;
  if (copy) copy->size = area.size();
}

Object& addHighlight(Object& parent, std::string name, HitArea& original) {
  Object& object = parent.addChild(std::move(name)).hide();
  object.order = Copies;
  auto& highlight = object.add<Highlight>();
  highlight.original = original;
  highlight.frame = addImage(object, "frame", "help/frame");
  kit::decorate(highlight.frame->object(), Clip().loop().alpha("", {{0, 1}, {0.45f, 0.6f}, {0.9f, 1}}));
  return object;
}

Button& addCopy(Object& parent, std::string name, Button& original) {
  Object& object = addHighlight(parent, std::move(name), original);
  auto& copy = object.add<Button>(original.size, [&original] {
    if (original.interactable) original.pointerUp(true);
  });
  copy.clickSound.clear();
  copy.disabledTint = {};
  object.get<Highlight>()->copy = copy;
  return copy;
}

}  // namespace kolvash::help
