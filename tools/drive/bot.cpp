/*
 * Plays an open shop level by tapping one target at a time. `play` repeats `step` until the level
 * is finished, and `step` obeys a tutorial that locks the shop before it asks `choose`. That looks
 * either inside the open station or at the shop's front, guided by the two station plans. A null
 * choice means that a frame passes without a tap.
 */
#include "drive/bot.h"

#include "drive/pupil.h"
#include "engine/button.h"
#include "level/customer_fruit.h"
#include "level/incom_manager_core.h"
#include "level/main_class_core.h"
#include "shell/keys.h"
#include "stations/assistant_fruit.h"
#include "stations/core_powerup.h"
#include "stations/fruit_package.h"
#include "stations/fruit_preparation.h"
#include "tutorial/core_mive_help.h"

namespace kolvash {
namespace {

/// Far more than any level's clock and tutorial together.
constexpr double longestLevel = 1800;
/// Fewer than this never cost a customer any patience.
constexpr int footprintsToMop = 4;
/// The hit test is dear, so a target that was out of reach is not tried every frame.
constexpr double retryPause = 0.1;

CoreControllerFruit& openLevel(Driver& driver) {
  auto* hub = driver.game().sceneRoot().getInChildren<CoreControllerFruit>();
  if (!hub) throw DriverError("no shop level is open");
  return *hub;
}

}  // namespace

Bot::Bot(Driver& driver, double tapsPerSecond)
    : driver_(driver), hub_(openLevel(driver)), plans_{{{hub_, 0}, {hub_, 1}}}, pause_(1 / tapsPerSecond) {
  // Written as a negation, so that it refuses NaN as well as zero and negative rates.
  if (!(tapsPerSecond > 0)) throw DriverError("the rate of taps must be above zero");
}

bool Bot::finished() const { return hub_.mainRef->isFinishGame; }

LevelResult Bot::play() {
  const double giveUp = driver_.game().unscaledTime() + longestLevel;
  while (!finished()) {
    if (driver_.game().unscaledTime() > giveUp) throw DriverError("the level does not end");
    step();
  }
  const CustomerFruit& book = *hub_.customerFruit;
  return {hub_.incomeRef->starCount(), hub_.incomeRef->totalIncome, book.countCustomerDone,
          book.countCustomers - book.countCustomerDone, book.countCustomers};
}

void Bot::step() {
  const double now = driver_.game().unscaledTime();
  if (now < nextTap_) return driver_.frames();
  const bool taught = hub_.coreMiveHelp->locksShop();
  const Object* target = taught ? nullptr : choose();
  if (taught ? awaitsCleaver() : !target) return driver_.frames();
  const auto point = taught ? askedTap(driver_) : driver_.game().input().reach(*target);
  // At 2 taps a second the next tap is due 0.499999 seconds later. The missing millionth keeps
  // rounding in the summed frame times from costing one more frame.
  nextTap_ = now + (point ? pause_ - 1e-6 : retryPause);
  point ? driver_.tap(*point) : driver_.frames();
}

bool Bot::awaitsCleaver() {
  const CoreMiveHelp& help = *hub_.coreMiveHelp;
  return help.inLvl3() && help.proteinWeight->shown() && !plans_[0].next().target;
}

const Object* Bot::choose() {
  const auto station = hub_.openStation();
  return station ? chooseInStation(*station) : chooseOnFront();
}

const Object* Bot::chooseInStation(int station) {
  const FruitPackage& machine = *hub_.fruitPreparation->packageScript[station];
  const double now = driver_.game().time();
  // The time left is reckoned from this moment. With a machine that takes 5 seconds, last seen
  // idle at 10, 0.8 seconds are left at 14.2. That is under two pauses of 0.5, so the bot stays.
  if (!machine.isDelivering) idleMachineSeen_ = now;

  // A null target with `soon` set keeps the bot here, waiting for work that is about to come.
  const StationPlan::Move move = plans_[station].next();
  if (move.target || move.soon) return move.target;
  // Going out and coming back takes four taps, which is not worth it just before the machine stops.
  if (machine.isDelivering && !hub_.corePowerup->autoDeliver &&
      idleMachineSeen_ + machine.info().machine.value(driver_.store()) - now < 2 * pause_) {
    return nullptr;
  }
  // The mop is tapped from the front, so a due mop is also a reason to leave.
  return plans_[1 - station].next().any() || mopIfDue() ? hub_.mainRef->btnBacks[station].get() : nullptr;
}

const Object* Bot::chooseOnFront() {
  if (const Object* mop = mopIfDue(); mop && mop->live()) return mop;
  const PerStation<bool> busy{plans_[0].next().any(), plans_[1].next().any()};
  if (!busy[0] && !busy[1]) return nullptr;
  // With both busy, the lower patience wins, and a tie goes to station 0. With one busy, `busy[1]`
  // is itself the index: false gives 0, true gives 1.
  const int station = busy[0] && busy[1] ? plans_[1].patience() < plans_[0].patience() : busy[1];
  return hub_.mainRef->panelColliders[station].get();
}

const Object* Bot::mopIfDue() const {
  if (hub_.radepa->countRadepa < footprintsToMop || !hub_.assistantFruit->btnClean->interactable)
    return nullptr;
  // The fast assistant has a button of its own, and the shelves aren't asked about then.
  if (hub_.corePowerup->fastAssistant) {
    const Button& fast = *hub_.corePowerup->FastAssistantButtons[1];
    return fast.interactable ? &fast.object() : nullptr;
  }
  const bool hasButton = !hub_.inHypermarket() || driver_.store().getInt(keys::isSeenCleanHelp) == 1;
  if (!hasButton || plans_[0].runningLow() || plans_[1].runningLow()) return nullptr;
  return &hub_.assistantFruit->btnClean->object();
}

}  // namespace kolvash
