/*
 * Drives the game with weighted random input and checks it as it goes. Play draws one action after
 * another through act, and settle then relaunches a game that was quit, runs the checks and counts
 * a finished level. Notes leave the trail that a failure prints and restart the alarm that ends a
 * hung trial. The scene builders are wrapped when the driver's options are made, so the pointers
 * to the level and the pause panel follow the scene built last. Clock jumps are booked in
 * clockError_, from which the network works out the server's time.
 */
#include "monkey/monkey.h"

#include <fmt/core.h>
#include <unistd.h>

#include "engine/input_field.h"
#include "level/main_class_core.h"
#include "monkey/moody_network.h"
#include "platform/desktop/files.h"
#include "scenes/scenes.h"
#include "shell/scene_ids.h"

namespace kolvash::monkey {
namespace {

using Kind = InputEvent::Kind;

/// No single step takes this many real seconds, even on a crowded machine.
constexpr unsigned hangSeconds = 300;
// The one code must stay "12", because dial presses key1 and then key2.
constexpr const char* offers = R"({"latest": {"code": 2, "name": "new", "forced": false}, "giftCodes": {
  "12": [{"category": -4, "amount": 50, "reason": "یک\nدو"}, {"category": -1, "amount": 700, "reason": "سه"}]}})";

/// These would end every visit early, or take long to take a picture.
constexpr std::string_view seldom[] = {"btnPause", "btnMap", "btnRestart", "btnExit", "btnReset", "btnShare"};

// Returns a reference into the list, which must not be empty and must outlive the result.
template <class List>
const auto& anyOf(const List& list, Random& random) {
  return std::data(list)[random.range(0, std::ssize(list))];
}

}  // namespace

// The seed is inverted here because the driver gets it as it is; the two generators would
// otherwise start from the same number.
Monkey::Monkey(const Trial& trial, Surroundings surroundings)
    : trial_(trial), random_(~static_cast<std::uint64_t>(trial.seed)), driver_(options(surroundings)) {}

Monkey::~Monkey() {
  trial_.trail.simulatedSeconds += static_cast<long>(driver_.game().unscaledTime());
  // Takes a picture only while an exception is unwinding the stack and a file for it was named.
  if (std::uncaught_exceptions() == 0 || trial_.shot.empty()) return;
  // An exception that left the destructor during unwinding would end the process at once, and the
  // first failure would be lost.
  try {
    driver_.shot(std::string(trial_.shot));
  } catch (const std::exception&) {
    // The failure that is on its way tells more.
  }
}

DriverOptions Monkey::options(Surroundings surroundings) {
  DriverOptions options{.seed = static_cast<std::uint64_t>(trial_.seed),
                        .console = surroundings.console,
                        .scenes = allScenes()};
  for (SceneDefinition& scene : options.scenes) {
    // The capture copies the old builder before it is replaced; calling scene.build inside would
    // call this wrapper again. The pointers are looked up after the build, when the objects exist.
    scene.build = [this, build = scene.build](Object& root) {
      build(root);
      ++trial_.trail.scenes;
      level_ = root.getInChildren<CoreControllerFruit>();
      pausePanel_ = root.find("pausePanel");
      finishCounted_ = false;
    };
  }
  if (!surroundings.server) return options;

  const std::string offersFile = serverFolder_.path() + "/offers.json";
  writePrivateFile(offersFile, offers);
  server_.emplace(serverFolder_.path(), offersFile);
  options.adjustPlatform = [this](Platform& platform) {
    // If the device's clock was wrongly set 60 seconds ahead, those 60 are taken off again, so the
    // server keeps the true time. The network borrows server_, which is declared before the driver
    // and so outlives it.
    platform.network = std::make_unique<MoodyNetwork>(
        *server_, [this] { return driver_.now() - clockError_; }, random_.range(0, 1 << 30));
  };
  return options;
}

// Each call replaces the alarm before it, so the limit holds for the time between two notes and
// not for the whole trial.
void Monkey::note(const std::string& action) {
  alarm(hangSeconds);
  trial_.trail.note(fmt::format("{:8.2f} {}: {}", driver_.game().unscaledTime(), driver_.scene(), action));
}

void Monkey::settle() {
  // The launch ends in a wait and so in a settle of its own, which runs the checks on the new
  // game.
  if (driver_.game().quitting()) return launch();
  driver_.logs().clear();
  checkStocks();
  // The check reads every key, so it comes now and then; what play stores stays long enough to be seen.
  if (trial_.trail.actions % 20 == 0) checkRecord();
  checkCustomers();
  checkTime();
  // The exchange comes last so that the flag is set only once the level has ended. It stays set
  // until another scene is built.
  if (level_ && level_->mainRef->isFinishGame && !std::exchange(finishCounted_, true)) {
    ++trial_.trail.levelsFinished;
  }
}

void Monkey::launch() {
  note("launch");
  // Added before the restart, so that the time of the game about to close isn't lost.
  trial_.trail.simulatedSeconds += static_cast<long>(driver_.game().unscaledTime());
  // Without a scene no game has been opened yet, and there is nothing to close.
  if (!driver_.scene().empty()) driver_.restart();
  driver_.start();
  // The title picture covers the first second.
  wait(random_.between(0.8f, 1.2f));
}

void Monkey::load(std::string_view scene) {
  note(fmt::format("load {}", scene));
  driver_.restart();
  driver_.load(scene);
  wait(1.1);
}

void Monkey::tap(const TapTarget& target) {
  note("tap " + target.object->path());
  driver_.tap(target.point);
  settle();
}

void Monkey::wait(double seconds) {
  // At 60 frames a second, 1.1 seconds would be 66 frames. The checks run once after the last of
  // them, not after each, and no frame is run once the game is quitting.
  for (int frames = std::lround(seconds * framesPerSecond); frames > 0; --frames) {
    if (!driver_.game().quitting()) driver_.frames();
  }
  settle();
}

// Painting the stage finds missing glyphs and pictures without the cost of filling pixels.
void Monkey::draw() {
  note("draw");
  driver_.game().stage().paint();
}

void Monkey::play(int actions) {
  for (int done = 0; done < actions; ++done) {
    act();
    ++trial_.trail.actions;
    settle();
  }
  // Whatever state the actions led to, the player must still be able to get out of it.
  walkToTheMap();
  checkRecord();
}

void Monkey::act() {
  // The weights are worked out anew for each action, and a weight of 0 rules a choice out. While a
  // text field has the focus, typing outweighs everything else.
  const struct {
    void (Monkey::*take)();
    int weight;
  } choices[] = {
      {&Monkey::tapTarget, 1100},
      {&Monkey::tapTwice, 140},
      {&Monkey::tapBlindly, 140},
      {&Monkey::holdTarget, 30},
      {&Monkey::drag, 60},
      {&Monkey::turnWheel, 20},
      {&Monkey::type, driver_.game().input().focused() ? 3000 : 10},
      {&Monkey::dial, 20},
      {&Monkey::pressBack, driver_.scene() == scenes::main.name ? 3 : 30},
      {&Monkey::pause, 400},
      {&Monkey::waitLong, 6},
      {&Monkey::jumpClock, 12},
      {&Monkey::draw, 20},
      {&Monkey::launch, 2},
      {&Monkey::walkToTheMap, inALevel() ? 4 : 12},
      {&Monkey::walkIntoALevel, level_ ? 0 : 16},
      {&Monkey::playAWhile, inALevel() ? 60 : 0},
      {&Monkey::finishLevel, inALevel() ? 6 : 0},
  };
  int total = 0;
  for (const auto& choice : choices) total += choice.weight;
  int drawn = random_.range(0, total);
  // With weights 1100, 140 and 140, a draw of 1150 leaves 50 after the first and falls below zero
  // at the second, so tapTwice is taken.
  for (const auto& [take, weight] : choices) {
    if ((drawn -= weight) < 0) return (this->*take)();
  }
}

// Goes slightly past half the stage size each way from the origin, so that a few points miss the
// stage.
Vec2 Monkey::anyPoint() {
  return {random_.between(-0.52f, 0.52f) * stageSize.x, random_.between(-0.52f, 0.52f) * stageSize.y};
}

// Of two draws the less used wins, so that the corners of the game get their share.
std::optional<TapTarget> Monkey::anyTarget() {
  std::vector<TapTarget> targets = driver_.targets();
  // Seven times in eight the seldom names are left out, which may leave no target at all.
  if (random_.range(0, 8) > 0) {
    std::erase_if(targets,
                  [](const TapTarget& each) { return std::ranges::count(seldom, each.object->name); });
  }
  if (targets.empty()) return {};
  const TapTarget &first = anyOf(targets, random_), &second = anyOf(targets, random_);
  // Adding the second entry doesn't move the first in a map, so both references stay valid. If
  // both draws hit the same target they name one counter, which still rises by one.
  int &firstTaps = taps_[first.object->path()], &secondTaps = taps_[second.object->path()];
  const bool takeFirst = firstTaps <= secondTaps;
  ++(takeFirst ? firstTaps : secondTaps);
  return takeFirst ? first : second;
}

void Monkey::tapTarget() {
  const auto target = anyTarget();
  target ? tap(*target) : pause();
}

void Monkey::tapTwice() {
  // Half the time it is a true double tap, and otherwise two targets that may compete.
  const auto first = anyTarget(), second = random_.range(0, 2) ? first : anyTarget();
  if (!first || !second) return pause();
  note(fmt::format("tap {} and at once {}", first->object->path(), second->object->path()));
  // All four events are queued before a frame runs, so the game has no frame between the taps in
  // which to close or disable anything.
  for (const Vec2 point : {first->point, second->point}) {
    driver_.game().input().push({Kind::PointerDown, point});
    driver_.game().input().push({Kind::PointerUp, point});
  }
  driver_.frames(2);
}

void Monkey::tapBlindly() {
  const Vec2 point = anyPoint();
  note(fmt::format("tap {:.0f} {:.0f}", point.x, point.y));
  driver_.tap(point);
}

// A panel may open, or the level may end, while the finger is down.
void Monkey::holdTarget() {
  const auto target = anyTarget();
  if (!target) return pause();
  note("hold " + target->object->path());
  driver_.game().input().push({Kind::PointerDown, target->point});
  // Once in eight times the back key is pressed while the finger is down. The finger is then
  // lifted at the old point, whether or not the target is still there.
  random_.range(0, 8) ? pause() : pressBack();
  driver_.game().input().push({Kind::PointerUp, target->point});
  driver_.frames();
}

void Monkey::drag() {
  const auto target = random_.range(0, 2) ? anyTarget() : std::nullopt;
  const Vec2 from = target ? target->point : anyPoint(), to = anyPoint();
  note(fmt::format("drag {:.0f} {:.0f} {:.0f} {:.0f}", from.x, from.y, to.x, to.y));
  driver_.drag(from, to);
}

void Monkey::turnWheel() {
  const Vec2 point = anyPoint();
  const int notches = random_.range(-9, 10);
  note(fmt::format("wheel {} at {:.0f} {:.0f}", notches, point.x, point.y));
  driver_.wheel(point, notches);
}

void Monkey::type() {
  const std::string texts[] = {"09121234567",
                               "۰۹۱۲۱۲۳۴۵۶۷",
                               "1234",
                               "سلام، چه بازی خوبی!",
                               "<color=red>%s{}\"'&=\\",
                               "😀漢\u202e\t",
                               "\xff\xc3",
                               std::string(300, 'w')};
  // With eight texts, 0 to 7 type one of them, 8 sends twelve backspaces and 9 leaves the field as
  // it is.
  const int choice = random_.range(0, std::ssize(texts) + 2);
  note(fmt::format("type text {}", choice));
  Input& input = driver_.game().input();
  if (choice < std::ssize(texts)) input.push({.kind = Kind::Text, .text = texts[choice]});
  for (int left = choice == std::ssize(texts) ? 12 : 0; left > 0; --left) input.push({Kind::Backspace});
  if (random_.range(0, 3) == 0) input.push({Kind::Enter});
  // Changed each time, so that a later paste brings in something unexpected.
  driver_.device().clipboard = anyOf(texts, random_);
  driver_.frames();
  draw();
}

/// The one gift code that the server knows, if the phone is open.
void Monkey::dial() {
  // The reset clears digits left by other taps, and the first key out of reach ends the attempt.
  for (const char* key : {"body/btnReset", "key1", "key2", "btnDial"}) {
    if (!tapOneOf({key})) return;
  }
}

void Monkey::pressBack() {
  note("back");
  driver_.back();
}

void Monkey::pause() {
  const float seconds = random_.between(0, 0.9f);
  note(fmt::format("wait {:.2f}", seconds));
  wait(seconds);
}

void Monkey::waitLong() {
  const int seconds = random_.range(2, 40);
  note(fmt::format("wait {}", seconds));
  wait(seconds);
}

void Monkey::jumpClock() {
  constexpr int minute = 60, day = 24 * 60 * minute;
  constexpr int spans[] = {minute, 30 * minute, day / 2, 3 * day, 800 * day};
  // The span is drawn first and then a length below it, so jumps of seconds come up beside jumps
  // of years. Two in three go forward.
  const std::chrono::seconds by(random_.range(1, anyOf(spans, random_)) * (random_.range(0, 3) ? 1 : -1));
  note(fmt::format("clock {:+} s", by.count()));
  // A jump back is always a wrong clock, a jump forward only half the time. An error of 3600
  // seconds followed by a jump back of 600 leaves 3000.
  driver_.jumpClock(by);
  // Otherwise the time has truly passed.
  if (by.count() < 0 || random_.range(0, 2)) clockError_ += by;
}

void Monkey::playAWhile() { letTheBotPlay(random_.between(1, 12)); }

}  // namespace kolvash::monkey
