// The monkey's purposeful stretches, which take it to deep states and show that it is never stuck.
#include <fmt/core.h>

#include "drive/bot.h"
#include "level/main_class_core.h"
#include "monkey/monkey.h"
#include "shell/level_button.h"

namespace kolvash::monkey {
namespace {

/// The seconds between two taps on a walk.
constexpr double stride = 0.3;

// The slash in front of both strings makes whole path parts match: "map/btnHome" fits
// "x/map/btnHome" but not "x/bitmap/btnHome". The name is compared first, which spares building
// strings for other targets.
bool endsIn(const TapTarget& target, std::string_view path) {
  return path.ends_with(target.object->name) &&
         ("/" + target.object->path()).ends_with(fmt::format("/{}", path));
}

}  // namespace

// The order of the paths is their priority, whatever the order of the targets. At most one target
// is tapped, so a true result means exactly one tap.
bool Monkey::tapOneOf(std::initializer_list<std::string_view> paths) {
  const std::vector<TapTarget> targets = driver_.targets();
  for (const std::string_view path : paths) {
    const auto found = std::ranges::find_if(targets, [&](const auto& each) { return endsIn(each, path); });
    if (found == targets.end()) continue;
    tap(*found);
    return true;
  }
  return false;
}

bool Monkey::closeConsole() { return driver_.visible("Log Panel") && tapOneOf({"Log Button"}); }

bool Monkey::closePanel() { return closeConsole() || tapOneOf({"close", "ok"}); }

// Gives up after eight closings, so a panel that keeps coming back can't hold the monkey here.
void Monkey::dismissPanels() {
  for (int step = 0; step < 8 && closePanel(); ++step) wait(0.6);
}

void Monkey::tapWhatIsOffered() {
  std::vector<TapTarget> targets = driver_.targets();
  std::erase_if(targets, [](const TapTarget& each) { return each.object->path().starts_with("console"); });
  if (!targets.empty()) tap(targets[random_.range(0, std::ssize(targets))]);
}

bool Monkey::inALevel() const { return level_ && !level_->mainRef->isFinishGame; }

// The map may be scrolled to where every level is locked, and a tutorial may lock all but a level.
bool Monkey::onTheMap() {
  return std::ranges::any_of(driver_.targets(), [](const TapTarget& target) {
    return target.object->get<LevelButton>() || endsIn(target, "map/btnHome");
  });
}

// Each step makes one tap at most, the first in the chain that finds its target, and a random one
// if none does. 400 steps of 0.3 s allow at least 120 s of play before the walk counts as stuck.
void Monkey::walkToTheMap() {
  note("walk to the map");
  for (int step = 0; !onTheMap(); ++step) {
    if (step == 400) throw std::runtime_error("there is no way back to the map");
    const bool knewTheWay = closeConsole() || tapOneOf({"btnMap"}) || closePanel() ||
                            tapOneOf({"btnPause", "btnBack", "home/btnPlay"});
    if (!knewTheWay) tapWhatIsOffered();
    wait(stride);
  }
  ++trial_.trail.walksToTheMap;
}

// Arrival isn't promised: after 25 steps it returns wherever it is, and callers have to ask
// inALevel.
void Monkey::walkIntoALevel() {
  note("walk into a level");
  for (int step = 0; step < 25 && !inALevel(); ++step) {
    const bool knewTheWay = closeConsole() || tapOneOf({"btnStart", "btnMap"}) || closePanel() ||
                            tapOneOf({"btnNext", "btnPlay"});
    if (!knewTheWay) {
      const std::vector<TapTarget> targets = driver_.targets();
      // The front of the list holds the latest levels.
      const auto level = std::ranges::find_if(targets, [this](const TapTarget& target) {
        // Drawn anew for each button: the first is taken two times in three, the second in two of
        // nine.
        return target.object->get<LevelButton>() && random_.range(0, 3) > 0;
      });
      level == targets.end() ? tapWhatIsOffered() : tap(*level);
    }
    wait(stride);
  }
}

void Monkey::letTheBotPlay(double seconds) {
  const long scene = trial_.trail.scenes;
  // The scene count is compared first, so that a new scene ends the stretch even if it is a level
  // too.
  const auto playing = [&] { return trial_.trail.scenes == scene && inALevel(); };
  dismissPanels();
  if (!playing()) return;
  note(fmt::format("the bot plays for {:.1f} s", seconds));
  Bot bot(driver_, random_.between(1.5f, 6));
  for (const double end = driver_.game().unscaledTime() + seconds;
       playing() && driver_.game().unscaledTime() < end;) {
    bot.step();
    checkCustomers();
  }
  settle();
}

// Thirty stretches of up to 30 s give a level at most 900 s of the bot's play.
void Monkey::finishLevel() {
  for (int stretch = 0; inALevel(); ++stretch) {
    if (stretch == 30) throw std::runtime_error("the level does not end");
    letTheBotPlay(30);
  }
}

}  // namespace kolvash::monkey
