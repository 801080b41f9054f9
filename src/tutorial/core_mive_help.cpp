// Which help a level opens with, the tap that goes on, and the cues that the shops' scripts are made of.
#include "tutorial/core_mive_help.h"

#include "engine/game.h"
#include "engine/input.h"
#include "level/customer_fruit.h"
#include "level/main_class_core.h"
#include "level/time_manager.h"
#include "stations/core_powerup.h"
#include "stations/fruit_package.h"
#include "stations/fruit_preparation.h"

namespace kolvash {

// Level numbers keep the introductions apart, so at most one starts. The overlay is destroyed only
// when nothing above was due and nothing can fall due later.
void CoreMiveHelp::start() {
  if (inLvl1()) return showHelpLvl1();
  if (inLvl3()) return showHelpLvl3();
  if (inLvl41()) return showHelpLvl41();
  if (inLvl61()) return showHelpLvl61();
  if (shagerdSariHelpDue()) return showHelpShagerdSari();
  if (!anyHelpDue()) canvasHelp->destroy();
}

bool CoreMiveHelp::anyHelpDue() const {
  // This leaves out the introductions and the help of level 8, which start() tests before. The
  // three button helps count at every level until their keys are written.
  return coreControll->inHypermarket() &&
         (shokolatHelpDue() || tahvilAutoHelpDue() || anam2XHelpDue() || !seen(keys::isSeenFullShelfHelp) ||
          !seen(keys::isSeenTrashHelp) || !seen(keys::isSeenCleanHelp));
}

// A running script isn't enough: a step may close the overlay early, as the boutique's
// introduction does to let the player finish the shoes alone.
bool CoreMiveHelp::locksShop() const { return running() && panelLock->object().live(); }

void CoreMiveHelp::introduce(Script script) {
  autoDeliverHeld_ = std::exchange(coreControll->corePowerup->autoDeliver, false);
  begin(std::move(script));
  introducing_ = running();
}

void CoreMiveHelp::begin(Script script) {
  if (!coreControll->mainRef->isFinishGame) play(std::move(script));
}

void CoreMiveHelp::update() {
  if (!running()) return;
  if (coreControll->mainRef->isFinishGame) {
    // abandon() doesn't call scriptEnded(), so the overlay is hidden here.
    abandon();
    canvasHelp->hide();
    return;
  }
  const Collider* tapped = game().input().tappedCollider();
  // Only a tap on the help target counts here; a step that asks for a deed goes on through a
  // nextStep method.
  if (!tapped || &tapped->object() != colider.get()) return;
  if (inLvl1()) log("Next Step Level 1");
  if (inLvl61()) log("Next Level 61");
  advance();
}

// Undoes what the step before may have set, so a step that wants a mirrored box or an open lock
// has to ask for it again.
void CoreMiveHelp::stepBegins() {
  box1->scale.x = 1;
  panelLock->letsCollidersThrough = false;
  pointedStation_.reset();
}

void CoreMiveHelp::scriptEnded() {
  introducing_ = false;
  closeOverlay().action();
  coreControll->mainRef->marketCollider(!coreControll->openStation());
  // Clearing the flag keeps the end of a later help from switching the delivery on.
  if (std::exchange(autoDeliverHeld_, false)) coreControll->corePowerup->autoDeliver = true;
}

void CoreMiveHelp::DeactiveBox(bool shown) {
  // The page stays: it tells the player to wait for the machine.
  handHelp->setShown(shown);
}

HelpScript::Cue CoreMiveHelp::openAfter(float delay) {
  return {[this] {
            panelLock->object().show();
            helpPanel->show();
          },
          delay};
}

HelpScript::Cue CoreMiveHelp::closeOverlay() {
  return act([this] {
    panelLock->object().hide();
    helpPanel->hide();
  });
}

HelpScript::Cue CoreMiveHelp::box(Vec2 at) {
  return act([this, at] { box1->position = at; });
}

HelpScript::Cue CoreMiveHelp::mirroredBox(Vec2 at) {
  return act([this, at] {
    box1->position = at;
    box1->scale.x = -1;
  });
}

HelpScript::Cue CoreMiveHelp::pointAt(Ref<Object> copy, std::optional<Vec2> at) {
  // Both are offered, so the next advance hides the copy and the hand together.
  return act([this, copy, at] {
    offerNow(*copy);
    handHelp->position = at.value_or(copy->position);
    offerNow(*handHelp);
  });
}

HelpScript::Cue CoreMiveHelp::pointAtOwn(PerStation<Ref<Object>> copies, std::optional<Vec2> at) {
  // The open station is looked up when the cue runs, not when the script is built.
  return act([this, copies, at] { pointAt(copies[coreControll->isOpen(0) ? 0 : 1], at).action(); });
}

HelpScript::Cue CoreMiveHelp::pointAtStation(int station, Vec2 at) {
  return act([this, station, at] {
    // The front can't be reached from inside a station while the lock is up, so the help goes there.
    if (const auto open = coreControll->openStation()) coreControll->closeView(*open);
    for (const int each : {0, 1}) coreControll->mainRef->panelColliders[each]->setShown(each == station);
    // letsOpen() compares with this, so the lock lets only this station open.
    pointedStation_ = station;
    panelLock->letsCollidersThrough = true;
    handHelp->position = at;
    offerNow(*handHelp);
  });
}

HelpScript::Cue CoreMiveHelp::pointAtMachine(int station, std::optional<Vec2> at) {
  return act([this, station, at] {
    panelLock->letsCollidersThrough = true;
    pointAt(machines[station], at).action();
  });
}

HelpScript::Cue CoreMiveHelp::awaitOrder(int station) {
  // The action clears the page before the wait, so the last step's words don't stay up until the
  // order comes.
  Cue cue = turnTo({});
  cue.condition = [this, station] { return coreControll->customerFruit->countIn[station] > 0; };
  return cue;
}

HelpScript::Cue CoreMiveHelp::awaitCustomer(int station) {
  return waitUntil([this, station] { return coreControll->customerFruit->canServe(station); });
}

HelpScript::Cue CoreMiveHelp::bringCustomer(int station, std::optional<float> timePassed) {
  return act([this, station, timePassed] {
    if (timePassed) coreControll->timeRef->timePassed = *timePassed;
    // The arrival runs beside the script and the next cues don't wait for it; awaitOrder() and
    // awaitCustomer() do that.
    startRoutine(coreControll->customerFruit->comeMainFirstCustomer(station));
  });
}

HelpScript::Cue CoreMiveHelp::enableMachines(bool enabled) {
  return act([this, enabled] {
    for (const auto& machine : coreControll->fruitPreparation->packageScript) machine->setEnabled(enabled);
  });
}

HelpScript::Cue CoreMiveHelp::restartClock(float secondsUsed, float elapsed) {
  return act([this, secondsUsed, elapsed] {
    TimeManager& clock = *coreControll->timeRef;
    // In a level of 120 seconds, restartClock(16, 28) runs the clock with 104 and an elapsed time
    // of 28.
    clock.run(clock.timeOfEachLvl - secondsUsed, elapsed);
  });
}

HelpScript::Cue CoreMiveHelp::letCustomersCome() {
  return act([this] { coreControll->customerFruit->come(); });
}

HelpScript::Cue CoreMiveHelp::revealButtons() {
  return act([this] {
    // On the front this is empty, so both inside flags are false and the station falls back to 0.
    const std::optional<int> station = coreControll->openStation();
    const bool inside = station.has_value();
    coreControll->manageButtons(!inside, inside, inside, station.value_or(0));
    coreControll->corePowerup->manangeButtonsAssistant(!inside);
  });
}

}  // namespace kolvash
