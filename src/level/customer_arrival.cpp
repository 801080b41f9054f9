// A customer's way from the street to a standing place and on to the counter.
#include <fmt/format.h>

#include <algorithm>

#include "engine/button.h"
#include "engine/label.h"
#include "engine/unicode.h"
#include "level/audio_manager.h"
#include "level/customer_fruit.h"
#include "level/time_manager.h"
#include "progression/day_tasks.h"
#include "stations/core_powerup.h"

namespace kolvash {
namespace {

using Status = CustomerPrefab::Status;

/// A station's seconds from a customer's appearance to the footprint and to the walk-in, and from there to
/// the start of patience.
struct Pace {
  float footprint;
  float walkIn;
  float patience;
};
// Both footprints fall just after patience starts: 4 s against 3 + 0.8 = 3.8 s, and 3.9 s against
// 3.5 + 0.25 = 3.75 s.
constexpr PerStation<Pace> paces{{{4, 3, 0.8f}, {3.9f, 3.5f, 0.25f}}};

constexpr int arrivingOrder = 8;
constexpr PerStation<int> standingOrder{6, 8};

const char* spelled(bool flag) { return flag ? "True" : "False"; }

}  // namespace

// The loop moves on only when standInPlace raises countCustomerMain. Each pass reads the queue
// anew, because an introduction's customer raises that count as well.
Routine CustomerFruit::comeMain(int station) {
  while (countCustomerMain[station] < std::ssize(indexCustomer[station])) {
    const int customer = nextCustomer(station);
    // A quick player ends an introduction while the customer that it brought is still on the way.
    if (customerScriptMainTemp[customer]->object().shown()) {
      co_await nextFrame();
      continue;
    }
    while (hub->timeRef->timePassed < dataCustomers[customer].arrivedTime) co_await seconds(2);
    log(fmt::format("Status Vegtables : {}{}{}", spelled(placeBool[2]), spelled(placeBool[3]),
                    spelled(isExiting[1])));
    // Station 1 owns places 2 and 3, station 0 places 0 and 1. A leaving customer frees the place
    // at the start of the exit, so isExiting holds the newcomer back for the two seconds of
    // walking out.
    while ((placeBool[2 * station] && placeBool[2 * station + 1]) || isExiting[station]) {
      co_await seconds(0.3);
    }
    takePlace(station, customer);
    co_await seconds(paces[station].walkIn);
    // Has to precede standInPlace, which moves nextCustomer on to the next in the queue.
    startWalkIn(station);
    co_await seconds(paces[station].patience);
    standInPlace(station, customer);
    // Patience starts before comeIn can make the customer servable, which takes at least 1.83 s,
    // so exitServed has a running routine to stop.
    visits_[customer].patience = startRoutine(ieCustomerTimeToWait(station, customer));
    co_await seconds(2);
  }
}

// Checks neither the arrival time nor the places: the queue must still hold a customer and the
// station a free place.
Routine CustomerFruit::comeMainFirstCustomer(int station) {
  const int customer = nextCustomer(station);
  takePlace(station, customer);
  co_await seconds(1);
  startWalkIn(station);
  co_await seconds(0.75);
  standInPlace(station, customer);
  co_await seconds(2);
  // The customer may have been served during the last wait; the idle pose would then replace the
  // walk out.
  const CustomerPrefab& view = *customerScriptMainTemp[customer];
  if (view.status == Status::InPlace) view.skeleton->play("idle-istadan");
}

void CustomerFruit::takePlace(int station, int customer) {
  ++countCustomer;
  hub->updateTxtNumberCustomer();

  CustomerPrefab& view = *customerScriptMainTemp[customer];
  // Takes the station's first place if it is free, else the second: with place 2 taken, station 1
  // gives 2 + 1 = 3.
  view.indexPos = 2 * station + (placeBool[2 * station] ? 1 : 0);
  placeBool[view.indexPos] = true;
  view.status = Status::Walking;
  view.object().show();
  view.animCustomer->play(CustomerPrefab::walkIn[view.indexPos]);
  view.skeleton->play("walk");
  view.skeleton->object().order = arrivingOrder;

  const int sex = std::ranges::count(indexMen, view.numberOfCharacter) > 0 ? 0 : 1;
  startRoutine(hub->radepa->activeRadepa(sex, footprintRanges[view.indexPos], paces[station].footprint));
  speak(station, customer, eventEnum::vorood, 1);
}

// Keeps the handle so that ieExit can call off the walk-in of a customer who gives up outside.
void CustomerFruit::startWalkIn(int station) {
  visits_[nextCustomer(station)].walkIn = startRoutine(comeIn(station, countCustomerMain[station]));
}

void CustomerFruit::standInPlace(int station, int customer) {
  hub->txtCountCustomer->setText(amount(--stillToCome_));
  CustomerPrefab& view = *customerScriptMainTemp[customer];
  view.status = Status::InPlace;
  view.skeleton->object().order = standingOrder[station];
  ++countCustomerMain[station];
}

// Keeps the queue's order: everyone earlier must be served or lost, and gone from the counter. For
// turn 0 nobody is earlier and only isExiting counts, which also covers someone leaving from the
// street.
bool CustomerFruit::counterFreeFor(int station, int turn) const {
  const auto& queue = indexCustomer[station];
  return !isExiting[station] && std::all_of(queue.begin(), queue.begin() + turn, [this](int earlier) {
    return visits_[earlier].settled && !visits_[earlier].atCounter;
  });
}

Routine CustomerFruit::comeIn(int station, int turn) {
  const int customer = indexCustomer[station][turn];
  while (hub->timeRef->timePassed < dataCustomers[customer].arrivedTime) co_await seconds(2);
  while (!counterFreeFor(station, turn)) co_await seconds(0.3);

  logError(station == 0 ? fmt::format("Fruit Come In :  IndexComeIn : {}   CurrentCustomer :  {}", turn, turn)
                        : fmt::format("Active Customer In Vegtables Index : {}", customer));
  CustomerPrefab& view = *customerScriptInTemp[customer];
  // canServe refuses the customer until the status becomes InPlace at the end of the walk.
  view.status = Status::Walking;
  view.object().show();
  view.animCustomer->play("customerInMarket");
  // Set before the walk's wait, so that counterFreeFor already holds back the next in the queue.
  visits_[customer].atCounter = true;
  currentCustomerIn[station] = turn;
  countIn[station] = 1;
  // In the other shops the lines that a lost customer took were still sold, and are paid with the next order.
  if (hub->inBoutique()) countIncome[station] = 0;
  hub->updateTxtNumberCustomer();
  co_await seconds(1.83);

  view.status = Status::InPlace;
  view.animCustomer->play("idleCustomerInMarket");
  useTurn(station, customer);
  hub->corePowerup->shokolatButtons[station]->interactable = true;
}

// Both comeIn and ieExit call this; the flag makes a customer who came in and then left count
// once.
void CustomerFruit::useTurn(int station, int customer) {
  if (!std::exchange(visits_[customer].hadTurn, true)) ++countCustomerIn[station];
}

}  // namespace kolvash
