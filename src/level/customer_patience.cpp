// How a customer waits, loses patience and walks out.
#include <fmt/format.h>

#include "engine/button.h"
#include "engine/game.h"
#include "level/audio_manager.h"
#include "level/customer_fruit.h"
#include "level/main_class_core.h"
#include "stations/core_powerup.h"
#include "tutorial/core_mive_help.h"

namespace kolvash {
namespace {

constexpr Color red{1, 0, 0}, yellow{1, 0.92156863f, 0.015686275f}, green{0, 1, 0};
constexpr int leavingOrder = 10;

/// From a level index on, so many footprints (by shop) cost a new customer some patience.
struct FloorRule {
  int fromLevel;
  std::array<int, 3> footprints;
  float penalty;
};
// The highest level comes first because floorPenalty takes the first rule that fits. At level 25
// in shop 0, 6 footprints cost 0.25 and 5 cost nothing.
constexpr FloorRule floorRules[] = {{21, {6, 4, 4}, 0.25f}, {11, {7, 5, 5}, 0.2f}, {0, {8, 6, 5}, 0.15f}};

}  // namespace

Routine CustomerFruit::ieCustomerTimeToWait(int station, int customer) {
  CustomerPrefab& street = *customerScriptMainTemp[customer];
  street.skeleton->play("idle-istadan");
  // The floor is read once, as patience starts: a penalty of 0.25 leaves 0.75, or 45 of 60 s, and
  // later cleaning doesn't give it back.
  street.timeToWait = 1 - floorPenalty();
  while (street.timeToWait >= 0) {
    showPatience(station, customer);
    co_await nextFrame();
    // Works on the street view's own value, so what checkOrderDeliver adds for a line prolongs
    // this loop.
    street.timeToWait -= game().deltaTime() / timeToWaitLevel;
  }
  if (customerScriptInTemp[customer]->object().shown()) speak(station, customer, eventEnum::exit, 1);
  logError(fmt::format("Count Customers Unsatisfied : {}", ++countCustomersUnSatisfied));
  // Set before the exit starts, so that canServe refuses the customer even if ieExit has to wait.
  visits_[customer].settled = true;
  startRoutine(ieExit(station, customer));
}

float CustomerFruit::floorPenalty() {
  const int footprints = hub->radepa->countRadepa;
  logError(fmt::format("count :{}", footprints));
  for (const FloorRule& rule : floorRules) {
    if (level < rule.fromLevel || footprints < rule.footprints[hub->shopIndex]) continue;
    // The last rule alone calls up the cleaning help, and only while the front is in view.
    if (rule.fromLevel == 0 && hub->inHypermarket() && !hub->openStation()) {
      hub->coreMiveHelp->showHelpClean();
    }
    return rule.penalty;
  }
  return 0;
}

void CustomerFruit::showPatience(int station, int customer) {
  CustomerPrefab& street = *customerScriptMainTemp[customer];
  CustomerPrefab& counter = *customerScriptInTemp[customer];
  const float patience = street.timeToWait;
  const bool calm = patience >= 0.5f;
  for (CustomerPrefab* view : {&counter, &street}) {
    // Patience 0.25 gives the middle between red and yellow, 0.5 the middle between yellow and
    // green.
    view->sprTimeToWait->color = calm ? lerp(yellow, green, patience) : lerp(red, yellow, 2 * patience);
    view->sprTimeToWait->object().scale.y = patience;
  }

  const bool atCounter = counter.object().shown();
  if (!calm) {
    // Below 0.5 the mood is set even on a hidden counter view; the milder one, from 0.5 up to
    // 0.75, needs the view to be shown.
    counter.skeleton->play(patience > 0.25f ? "narahat" : "asabani");
  } else if (patience < 0.75f && atCounter) {
    counter.skeleton->play("negaran");
  }
  if (atCounter) speak(station, customer, calm ? eventEnum::general : eventEnum::asabaniat, 0);
}

void CustomerFruit::speak(int station, int customer, eventEnum event, float delay) {
  // A station is silent while the other one is open; on the front both are heard.
  if (hub->isOpen(1 - station)) return;
  const CustomerPrefab& street = *customerScriptMainTemp[customer];
  hub->audioManager[station]->AssignAudioClip(
      street.numberOfCharacter, event,
      {street.objDialog.get(), customerScriptInTemp[customer]->objDialog.get()}, delay);
}

Routine CustomerFruit::ieExit(int station, int customer) {
  Visit& visit = visits_[customer];
  CustomerPrefab& street = *customerScriptMainTemp[customer];
  CustomerPrefab& counter = *customerScriptInTemp[customer];
  Button& chocolate = *hub->corePowerup->shokolatButtons[station];
  // Without this, a customer who gave up outside would still walk in once the counter is free.
  visit.walkIn.stop();
  chocolate.interactable = false;
  while (isExiting[station]) co_await nextFrame();

  // Lets one customer at a time leave a station, and holds back comeMain and comeIn meanwhile.
  isExiting[station] = true;
  // Someone lost on the street must not clear the mark of the customer now being served.
  if (visit.atCounter) countIn[station] = 0;
  --countCustomer;
  hub->updateTxtNumberCustomer();
  placeBool[street.indexPos] = false;
  for (CustomerPrefab* view : {&street, &counter}) {
    view->orderCloud->hide();
    view->status = CustomerPrefab::Status::Leaving;
  }
  street.animCustomer->play(CustomerPrefab::walkOut[street.indexPos]);
  street.skeleton->play("walk");
  street.skeleton->object().order = leavingOrder;
  counter.animCustomer->play("customerInMarketExit");
  co_await seconds(2);

  chocolate.interactable = true;
  // Has to come before useTurn, which sets hadTurn.
  if (!visit.hadTurn) log(fmt::format("Customer Exit Index With Rage : {}", customer));
  useTurn(station, customer);
  // From here on counterFreeFor can let the next customer in, as soon as isExiting is cleared
  // below.
  visit.atCounter = false;
  counter.object().hide();
  isExiting[station] = false;
  checkFinishLevel();
  // The counter and the place are already free; only the street view needs this time to walk off.
  co_await seconds(4);
  street.object().hide();
}

void CustomerFruit::checkFinishLevel() {
  logError(fmt::format("Count Customers = {}\nCount Customers Done = {}\nCount Customers UnSatisfied = {}",
                       countCustomers, countCustomerDone, countCustomersUnSatisfied));
  // Every customer is counted once, as served or as lost, and countCustomers already leaves out
  // those the interior didn't draw, so the sum meets it exactly.
  if (countCustomerDone + countCustomersUnSatisfied == countCustomers) hub->mainRef->finishGame();
}

}  // namespace kolvash
