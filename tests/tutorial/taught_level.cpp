/*
 * Lets a bot play a shop level while its help runs, and notes what the help asks for at each step.
 * enter() prepares the store before loading the scene, then fetches hub and help from it. follow()
 * alternates between letting the bot play until a step has settled and calling asked(), which also
 * checks that no page covers what the player needs to see.
 */
#include "tutorial/taught_level.h"

#include "engine/button.h"
#include "engine/image.h"
#include "engine/stage.h"
#include "shell/catalog.h"

namespace kolvash {
namespace {

/// Where a customer's order is shown in a station.
constexpr Rect orderBubble{{-602, 70}, {-318, 266}};

}  // namespace

void TaughtLevel::enter(int level) {
  d.store().setInt(keys::nowLevel, level);
  d.store().setInt(keys::maxLevel, level);
  d.load(d.game().service<Catalog>().shopOfLevel(level).scene.name);
  hub = &d.find<CoreControllerFruit>();
  help = hub->coreMiveHelp.get();
}

void TaughtLevel::enter(int level, keys::Key unseen) {
  d.store().setInt(unseen, 0);
  enter(level);
}

// The condition is tested before each bot step, so one that already holds costs no frame. Failure
// is an exception after 300 seconds' worth of frames or once the bot has finished.
void TaughtLevel::playUntil(const std::function<bool()>& condition) {
  Bot bot(d);
  for (int frame = 0; !condition(); ++frame) {
    if (bot.finished() || frame > 300 * framesPerSecond) throw DriverError("the level went by without it");
    bot.step();
  }
}

std::string TaughtLevel::asked() {
  const auto tip = fingertip(d);
  if (!tip) return d.visible("goOn/hint") ? "page" : "";

  // The goods may still be on their way to the machine.
  d.waitUntil([this] { return askedTap(d).has_value(); }, 1);
  Object& canvas = *help->canvasHelp;
  CanvasGroup& overlay = canvas.get<CanvasGroup>() ? *canvas.get<CanvasGroup>() : canvas.add<CanvasGroup>();
  const Object* copy = d.game().input().targetAt(*tip);
  // With the overlay on, the tap's target is the help's copy of a thing. Letting taps through for
  // a moment reveals the real one beneath it, and the setting is put back straight afterwards.
  overlay.takesTaps = false;
  d.frames();
  const Object* original = d.game().input().targetAt(*tip);
  overlay.takesTaps = true;

  for (const auto& page : help->box1->children()) {
    if (!page->live()) continue;
    const Rect box = Rect::around(page->worldPosition(), *page->get<Image>()->size);
    EXPECT_FALSE(box.contains(*tip)) << page->name;
    if (const auto* button = copy->get<Button>()) {
      EXPECT_TRUE(box.intersection(button->worldArea()).empty()) << page->name;
    }
    if (hub->openStation()) {
      EXPECT_TRUE(box.intersection(orderBubble).empty()) << page->name;
    }
  }
  // A button that its help has yet to bring out is known by its copy.
  return (original ? original : copy)->name;
}

Ids TaughtLevel::follow() {
  // Without this wait the loop would find no help running and return an empty list.
  playUntil([this] { return help->running(); });
  Ids things;
  while (help->running()) {
    playUntil([this] { return !help->midStep(); });
    if (help->running()) {
      if (std::string thing = asked(); !thing.empty()) things.push_back(thing);
    }
    playUntil(
        [this, shown = help->step] { return help->midStep() || help->step != shown || !help->running(); });
  }
  return things;
}

}  // namespace kolvash
