/*
 * Plays the assistant's mopping and refilling as timed routines, with the floor's own cleaning
 * running beside the walk. Work ordered by the player is counted for achievements or day tasks
 * before it starts, while the mop at the end of a level enters at startMop and counts nothing.
 * Mopping and refilling both disable the shared buttons first and enable them when done. The fast
 * assistant combines the two at its own pace.
 */
#include "stations/assistant_fruit.h"

#include <span>

#include "engine/button.h"
#include "engine/game.h"
#include "level/audio_manager.h"
#include "level/radepa.h"
#include "progression/day_tasks.h"
#include "progression/powerup_table.h"
#include "stations/core_powerup.h"
#include "stations/fruit_preparation.h"

namespace kolvash {
namespace {

constexpr int restingOrder = 29;
constexpr int moppingOrder = 31;

struct MopStep {
  std::string_view clip;
  /// The mop is heard.
  bool wet = false;
  bool fromBehind = false;
};

constexpr std::string_view stand = "istadan-adi", standWithMop = "istadan-ba tey", walk = "rah raftan-adi",
                           walkWithMop = "rah raftan-ba tey", scrub = "tey zadan";
// Step k lasts cleanStepTime[k], so that list needs at least nine entries for this table and eight
// for the hypermarket's. A step added here needs a time there.
constexpr MopStep mopSteps[] = {{walk},
                                {stand},
                                {walkWithMop, true},
                                {scrub, true},
                                {walkWithMop, true},
                                {scrub, true},
                                {walkWithMop, true},
                                {stand},
                                {walk, false, true}};
constexpr MopStep hyperMopSteps[] = {
    {walk},  {standWithMop}, {walkWithMop, true}, {standWithMop, true}, {scrub, true}, {walkWithMop, true},
    {stand}, {walk}};

// Only the clips with movement have a fast variant: walk becomes "rah raftan-adi-tiz", while both
// standing clips keep their names at either pace.
std::string clipAtPace(std::string_view clip, bool fast) {
  return std::string(clip) + (fast && clip != stand && clip != standWithMop ? "-tiz" : "");
}

std::string stateAtPace(const std::string& state, bool fast) { return fast ? state + "Tiz" : state; }

}  // namespace

// Only the side that is shown gets the clip; the hidden one keeps its last clip until it is turned
// to.
void AssistantFigure::play(const std::string& clip, bool fromBehind) const {
  front->object().setShown(!fromBehind);
  back->object().setShown(fromBehind);
  (fromBehind ? back : front)->play(clip);
}

void AssistantFruit::awake() { restOnFloor(); }

void AssistantFruit::restOnFloor() {
  assistantCharachter.animator->play(animationIdle);
  assistantCharachter.play(std::string(stand));
  assistantCharachter.root->order = restingOrder;
}

void AssistantFruit::manageInternalAssistant(bool status, int index) {
  assistantInternal[index].root->setShown(status);
}

void AssistantFruit::manageAssistantButtons(bool status) {
  for (const auto& button : coreControllerFruit.fruitPreparation->btnFullShelf) button->interactable = status;
  btnClean->interactable = status;
}

void AssistantFruit::manageFastAssistantButtons(bool status) {
  for (const auto& button : coreControllerFruit.corePowerup->FastAssistantButtons)
    button->interactable = status;
}

void AssistantFruit::clean() { orderMop(false); }

void AssistantFruit::cleanFast() {
  log("cleanFast");
  orderMop(true);
}

void AssistantFruit::CleanWithOutAchievement() { startMop(false); }

void AssistantFruit::orderMop(bool fast) {
  raiseAchievements(store(), {14, 24});
  countDayTask(store(), DayEvent::Mop);
  startMop(fast);
}

void AssistantFruit::startMop(bool fast) {
  manageAssistantButtons(false);
  Radepa& floor = *coreControllerFruit.radepa;
  // The floor and the figure run as separate routines. Both get the same step times and pace,
  // which is what keeps them together.
  startRoutine(coreControllerFruit.inHypermarket() ? floor.cleanHyper(assistant.cleanStepTime, pace(fast))
                                                   : floor.clean(assistant.cleanStepTime, pace(fast)));
  // There is one figure: an earlier walk must not send it home in the middle of this one.
  walk_.stop();
  // The stopped walk never reaches its last lines, so it is this one that sends the figure to rest
  // and enables the buttons.
  walk_ = startRoutine(ieClean(fast));
}

Routine AssistantFruit::ieClean(bool fast) {
  using Steps = std::span<const MopStep>;
  const Steps steps = coreControllerFruit.inHypermarket() ? Steps(hyperMopSteps) : Steps(mopSteps);
  AudioSource& sound = coreControllerFruit.audioManager[0]->tool(Tool::Mop);
  assistantCharachter.root->show().order = moppingOrder;
  assistantCharachter.animator->play(stateAtPace(animationCleanName, fast));
  for (std::size_t k = 0; k < steps.size(); ++k) {
    assistantCharachter.play(clipAtPace(steps[k].clip, fast), steps[k].fromBehind);
    // The sound starts at the first wet step after a dry one and plays on through the rest: in the
    // fruit shop's table from step 2 until step 7 stops it. The look back at step k - 1 happens
    // only on a wet step, so a table must begin with a dry one.
    if (!steps[k].wet) {
      sound.stop();
    } else if (!steps[k - 1].wet) {
      sound.play();
    }
    // The pace divides the time: at a pace of 2, a step of 1 s takes 0.5 s. It must not be 0.
    co_await seconds(assistant.cleanStepTime[k] / pace(fast));
  }
  restOnFloor();
  manageAssistantButtons(true);
}

// Achievements 12 and 23 are raised here and not in startRefill, which the fast assistant calls
// directly. Its refill therefore counts for the day task alone.
void AssistantFruit::fullShelfFruit(int index) {
  raiseAchievements(store(), {12, 23});
  startRefill(index, false);
}

void AssistantFruit::startRefill(int index, bool fast) {
  countDayTask(store(), DayEvent::RefillOrdered, {.station = index});
  manageAssistantButtons(false);
  startRoutine(fullShelfInternal(index, fast));
}

Routine AssistantFruit::fullShelfInternal(int index, bool fast) {
  const AssistantInternal& figure = assistantInternal[index];
  const std::vector<float>& time = assistant.fullStepTime;
  AudioSource& sound = coreControllerFruit.audioManager[0]->tool(Tool::Refill);
  // A fast refill is ordered together with a mop, whose walk needs the figure on the floor.
  if (!fast) assistantCharachter.root->hide();
  figure.root->show();
  figure.animator->play(stateAtPace(animationInFull, fast));
  // A tap on an empty shelf frees the button, so a second refill can be ordered during this one.
  const int number = ++refills_[index];
  // A refill overtaken by a later one at the same station stops moving the figure but still fills
  // the shelf. With refills 1 and 2 under way, the counter stands at 2, so number 1 no longer
  // matches.
  const auto act = [&](std::string_view clip, bool fromBehind = false) {
    if (number == refills_[index]) figure.play(clipAtPace(clip, fast), fromBehind);
  };
  constexpr float pickUpTime = 0.1f;
  co_await seconds(pickUpTime / pace(fast));

  act("rah raftan-ba baste");
  // The pick-up is part of the first step: with time[0] at 0.5 s, the waits are 0.1 s and 0.4 s
  // before the pace is applied.
  co_await seconds((time[0] - pickUpTime) / pace(fast));

  sound.play();
  act("jens chidan", true);
  co_await seconds(time[1] / pace(fast));

  sound.stop();
  if (coreControllerFruit.inFruitShop()) {
    const DayFacts facts{.station = index};
    countDayTask(store(), DayEvent::FruitShopRefilled, facts);
  }
  coreControllerFruit.fruitPreparation->fullShelf(index);
  act(walk);
  co_await seconds(time[2] / pace(fast));

  if (number == refills_[index]) figure.animator->play(animationIdle);
  act(stand);
  manageAssistantButtons(true);
  assistantCharachter.root->show();
}

void AssistantFruit::assistantFast() {
  manageFastAssistantButtons(false);
  startRoutine(ieAssistantFast());
  game().analytics().designEvent(powerups::fastAssistant.event("Used"));
}

Routine AssistantFruit::ieAssistantFast() {
  log("assistantFast");
  // With no station open, the fast assistant only mops before the shelves are filled below.
  if (const auto station = coreControllerFruit.openStation()) startRefill(*station, true);
  cleanFast();
  // A fixed wait, which doesn't follow the assistant's pace or step times.
  co_await seconds(3.8);
  for (const int station : {0, 1}) coreControllerFruit.fruitPreparation->fullShelf(station);
  manageFastAssistantButtons(true);
}

}  // namespace kolvash
