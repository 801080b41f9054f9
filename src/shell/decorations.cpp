/*
 * Chooses which lights and which weather to show when the scene starts, and scrolls the credits in
 * an endless routine.
 */
#include "shell/decorations.h"

#include "engine/game.h"
#include "shell/keys.h"

namespace kolvash {

void HomeLights::start() {
  for (Object* light : lightsObjects) light->hide();
  const int count = static_cast<int>(lightsObjects.size());
  for (int quarter = 0; quarter < 4; ++quarter) {
    // Integer division splits 10 lights at 0, 2, 5, 7 and 10, so the quarters can differ in size.
    lightsObjects.at(game().random().range(quarter * count / 4, (quarter + 1) * count / 4))->show();
  }
}

void Wheather::start() {
  const int count = static_cast<int>(wheatherObjects.size());
  if (store().getInt(keys::changeWheater) == 1)
    store().setInt(keys::wheaterId, game().random().range(0, count));
  // A stored number past the end shows the last weather.
  wheatherObjects.at(std::clamp(store().getInt(keys::wheaterId), 0, count - 1))->show();
}

void AutoScrollCreator::openPanelCreator() {
  // Without this, reopening would leave two routines moving the same panel.
  lastAutoScroll.stop();
  lastAutoScroll = startRoutine(autoScroll());
}

Routine AutoScrollCreator::autoScroll() {
  log("auto Scrool");
  for (;;) {
    scrPanelCreator->setVerticalPosition(1);
    co_await seconds(1.5);
    // From 1 to 0 takes about 500 steps, some 15 seconds, before it starts again at the top.
    while (scrPanelCreator->verticalPosition() > 0) {
      scrPanelCreator->setVerticalPosition(scrPanelCreator->verticalPosition() - 0.002f);
      co_await seconds(0.03);
    }
  }
}

}  // namespace kolvash
