/*
 * Builds modal panels and runs their opening and closing. Showing the object plays the opening
 * clip; `close` plays a shrinking clip and leaves a routine to hide the object when it ends. Each
 * opening or closing raises a counter shared through the game, and a panel that sees it change
 * checks whether another panel now lies above it.
 */
#include "scenes/kit/panel.h"

#include <algorithm>
#include <utility>

#include "engine/game.h"
#include "engine/stage.h"
#include "scenes/kit/buttons.h"

namespace kolvash::kit {
namespace {

// Shared by the shrinking clip and the routine that hides the panel, so that the two end together.
constexpr float closingTime = 0.16f;

/// A service of the game: how many times a panel has opened or closed, so that the panels look again at
/// which of them lies on top only when that changes.
struct PanelChanges {
  long count = 0;
};
constexpr const char* openClip = "open";

Clip popIn() {
  // The fade covers the whole panel but the scaling only its body, so the dimmer keeps its full
  // size.
  return Clip().alpha("", {{0, 0.2f}, {0.14f, 1}}).scale("body", {{0, 0.8f}, {0.28f, 1, Ease::Overshoot}});
}

Clip shrinkAway() {
  return Clip().alpha("", {{0, 1}, {closingTime, 0}}).scale("body", {{0, 1}, {closingTime, 0.8f, Ease::In}});
}

}  // namespace

void Panel::open() {
  // Cancels a pending hide, which would otherwise make a panel reopened in mid-close vanish. Such
  // a panel is still shown, so `show` alone would not replay the opening clip.
  stopAllRoutines();
  if (object().live() && closing()) animator->play(openClip);
  object().show();
}

void Panel::close() {
  if (!object().live()) {
    object().hide();
  } else if (!closing()) {
    animator->play("closePanel");
    startRoutine(hideWhenGone());
  }
}

Routine Panel::hideWhenGone() {
  // Real time, to match the unscaled animator: in a pause, game time would leave the shrunken
  // panel in place.
  co_await realSeconds(closingTime);
  object().hide();
}

// Any clip but the opening one counts as closing, "CloseAnim" included. A further clip added to
// the animator would therefore block taps while it is current.
bool Panel::closing() const { return animator->current() != openClip; }

void Panel::onEnable() {
  ++game().service<PanelChanges>().count;
  game().playSound("ui/open");
}

void Panel::onDisable() { ++game().service<PanelChanges>().count; }

void Panel::lateUpdate() {
  const long changes = game().service<PanelChanges>().count;
  // `looked_` starts at -1 and the count at 0, so the first pass does not return early.
  if (std::exchange(looked_, changes) == changes) return;
  const float opacity = covered() ? 0 : 1;
  // Finds the cloth by the name that `addRibbon` gave it, so the two must agree on the suffix.
  title->object().opacity = body->at(title->object().name + "Ribbon").opacity = opacity;
  if (closeButton) closeButton->object().opacity = opacity;
}

bool Panel::covered() const {
  const auto& placed = game().stage().place();
  const auto own = std::ranges::find(placed, &object(), &PlacedObject::object);
  // The objects placed after this one lie above it. If this one is not in the list, the range is
  // empty and the panel counts as uncovered.
  return std::any_of(own == placed.end() ? own : own + 1, placed.end(), [](const PlacedObject& above) {
    const Panel* panel = above.object->get<Panel>();
    return panel && panel->active();
  });
}

void Panel::adjust(Placement& placement) const { placement.interactable &= !closing(); }

Object& addDimmer(Object& parent, std::string name) {
  Object& dimmer = addRectangle(parent, std::move(name), dimming, {}, stageSize).object();
  dimmer.add<Blocker>();
  return dimmer;
}

Label& addRibbon(Object& parent, std::string name, std::string text, Vec2 at, float width) {
  // The cloth is a sibling, because a child would be drawn over the words.
  Object& cloth = parent.addChild(name + "Ribbon", at);
  for (const float side : {-1.f, 1.f}) {
    addImage(cloth, "end", "ui/ribbon-end", {side * (width / 2 + 2), -4}).object().scale.x = -side;
  }
  addImage(cloth, "band", "ui/ribbon-band", {}, Vec2{width, 70});
  TextStyle style = outlinedText(33, {width - 36, 62});
  style.outlineColor = outlineOn(Tone::Red);
  return addLabel(parent, std::move(name), std::move(text), at + Vec2{0, 2}, style);
}

Panel& addPanel(Object& parent, std::string name, std::string title, const PanelLook& look) {
  Object& root = parent.addChild(std::move(name)).hide();
  root.layer = look.layer;
  root.sortingGroup = true;
  addDimmer(root);
  Object& body = addImage(root, "body", "ui/panel", {0, -10}, look.size).object();

  auto& animator = root.add<Animator>();
  animator.add(openClip, popIn()).add("closePanel", shrinkAway()).add("CloseAnim", shrinkAway());
  animator.playOnShow = openClip;
  animator.unscaled = true;

  auto& panel = root.add<Panel>();
  panel.body = &body;
  panel.animator = &animator;
  panel.title = &addRibbon(body, "title", std::move(title), {0, look.size.y / 2 - 10},
                           std::clamp(look.size.x - 250, 220.f, 440.f));
  if (look.closable) {
    const RoundButton close = addRoundButton(
        body, "close", "icon/cross", look.size / 2 - Vec2{22, 22}, Tone::Red, [&panel] { panel.close(); },
        68);
    // Keeps the cross above content that is added to the body later.
    close.object.order = 1;
    close.button.clickSound = "ui/close";
    pressOnBack(close.button);
    panel.closeButton = &close.button;
  }
  return panel;
}

}  // namespace kolvash::kit
