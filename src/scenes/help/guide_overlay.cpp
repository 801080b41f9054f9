/*
 * Builds a hidden overlay in which a guide on a carpet explains a scene. The constructor stacks a
 * shade, a tap blocker, the guide and a button as large as the stage under one panel; addPage then
 * hangs pages on the guide, and addCopy hangs highlighted buttons on the panel. Pages and copies
 * start hidden, for the caller to show step by step, and taps on the copies and on `goOn` run the
 * same action.
 */
#include "scenes/help/guide_overlay.h"

#include "engine/game.h"
#include "scenes/figures/figures.h"
#include "scenes/help/help.h"
#include "scenes/help/pages.h"
#include "scenes/help/pointers.h"
#include "scenes/kit/kit.h"

namespace kolvash::help {
namespace {

constexpr Vec2 pageSize{470, 164};
/// From the guide's place to the middle of a page on the right.
constexpr Vec2 pageOffset{350, 170};

}  // namespace

GuideOverlay::GuideOverlay(Object& root, Button::Action nextStep)
    : panel(root.addChild("panelHelp").hide()),
      guide(panel.addChild("tavrek").hide()),
      goOn(panel.addChild("goOn").hide()),
      nextStep_(std::move(nextStep)) {
  panel.layer = layers::Help;
  Object& shade = addRectangle(panel, "shade", kit::dimming.withAlpha(0.45f), {}, stageSize).object();
  kit::decorate(shade, Clip().alpha("", {{0, 0}, {0.25f, 1}})).order = Shade;
  Object& lock = panel.addChild("lock");
  lock.order = Lock;
  lock.add<Blocker>();

  guide.order = Pages;
  // Two nested objects keep the transforms apart: a page flips `facing`, while the bobbing moves
  // `flying`. Pages hang on the guide itself, so the flip does not mirror their words.
  Object& flying = guide.addChild("facing").addChild("flying", {0, -36});
  addImage(flying, "carpet", "help/carpet");
  buildGuideFigure(flying, "figure").object().setScale(0.92f);
  kit::bob(flying, 8, 2.4f);

  goOn.order = GoOn;
  goOn.tag = helpGoOnTag;
  goOn.add<Button>(stageSize, nextStep_).pressedScale = 1;
}

Object& GuideOverlay::addPage(const DataNode& page, Side side, float rise) const {
  const bool left = side == Side::Left;
  Object& box =
      help::addPage(guide, "page", page, {left ? -pageOffset.x : pageOffset.x, pageOffset.y + rise},
                    {pageSize, 28, left ? kit::Tail::Right : kit::Tail::Left, -std::min(rise, 36.f)});
  Object& hint = addGoOnHint(box);
  hint.position.y = -pageSize.y / 2 - 8;
  Object& facing = guide.at("facing");
  Skeleton& figure = *facing.getInChildren<Skeleton>();
  // The callback holds the objects and not the overlay, which is a mere local in buildMapHelp and
  // gone once that returns.
  box.add<BeforeDrawing>([&box, &hint, &facing, &figure, &goOn = goOn, left] {
    // While the guide flies over from the stage's edge, the page would be cut off.
    box.opacity = std::abs(box.worldPosition().x) + pageSize.x / 2 <= stageRect.max.x ? 1 : 0;
    hint.opacity = goOn.shown() ? 1 : 0;
    facing.scale.x = left ? 1 : -1;
    figure.play("talk");
  });
  return box;
}

std::vector<Object*> GuideOverlay::addPages(std::string_view list, Side side, float rise) const {
  std::vector<Object*> made;
  for (const DataNode& page : pagesOf(panel.game(), list)) made.push_back(&addPage(page, side, rise));
  return made;
}

Button& GuideOverlay::addCopy(std::string name, Button& original, bool withHand) const {
  Button& copy = help::addCopy(panel, std::move(name), original);
  copy.alsoOnClick(nextStep_);
  // Sits on the copy, so the original is lifted just while the copy is shown.
  copy.object().add<Lift>(original.object());
  if (withHand) addHand(copy.object(), {14, -16});
  return copy;
}

}  // namespace kolvash::help
