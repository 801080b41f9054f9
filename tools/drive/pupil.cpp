/*
 * Plays a tutorial by looking, waiting and tapping in turn. followTutorial asks askedTap for a
 * point after each pause, and askedTap prefers the hand's fingertip to the page's go-on object.
 */
#include "drive/pupil.h"

#include "scenes/help/help.h"
#include "tutorial/help_script.h"

namespace kolvash {
namespace {

constexpr double longestTutorial = 300;
/// A moment to read the page.
constexpr double pause = 0.25;

}  // namespace

std::optional<Vec2> fingertip(Driver& driver) {
  const std::vector<Object*> hands = driver.game().findWithTag(helpHandTag);
  if (hands.empty()) return {};
  return hands.front()->worldPosition();
}

std::optional<Vec2> askedTap(Driver& driver) {
  Input& input = driver.game().input();
  // While a hand shows, the go-on object is not tried. If nothing takes a tap there, the caller
  // simply waits another round.
  if (const auto tip = fingertip(driver)) return input.targetAt(*tip) ? tip : std::nullopt;
  const std::vector<Object*> goOn = driver.game().findWithTag(helpGoOnTag);
  return goOn.empty() ? std::nullopt : input.reach(*goOn.front());
}

void followTutorial(Driver& driver) {
  const double giveUp = driver.game().unscaledTime() + longestTutorial;
  const auto underWay = [&driver] {
    // Looked up afresh each time, since a tap may have replaced the scene.
    const auto* help = driver.game().sceneRoot().getInChildren<HelpScript>();
    return help && help->running();
  };
  while (underWay()) {
    if (driver.game().unscaledTime() > giveUp) throw DriverError("the tutorial does not end");
    driver.wait(pause);
    if (const auto point = askedTap(driver)) driver.tap(*point);
  }
}

}  // namespace kolvash
