/*
 * Keeps the books of the desks and machines and empties them in a fixed order. The shelves write a
 * product into the slot, the desk passes it to the machine, and trash() or deliverOrder() clears
 * what is left. Both signal first and clear afterwards, so that listeners still find the goods.
 * Stations that pack whole orders share one list between desk and machine, and so the two are
 * emptied together there.
 */
#include "stations/fruit_preparation.h"

#include <fmt/core.h>

#include "progression/day_tasks.h"
#include "stations/fruit_package.h"
#include "stations/fruit_weight.h"
#include "stations/move_fruit.h"
#include "stations/shelf.h"
#include "stations/timer.h"

namespace kolvash {

int FruitPreparation::income(int station, int product) const { return shelf[station].at(product)->income; }

bool FruitPreparation::deskHoldsGoods(int station) const {
  // The list outlives the move to the machine, so it speaks for the desk only until the package
  // holds the goods.
  if (packsWholeOrders(kind(station)))
    return !listIndexOrderNow.empty() && !packageScript[station]->holdsGoods();
  return indexOrderNow[station] != -1;
}

void FruitPreparation::viewChanged(int station) {
  if (coreController.inHypermarket()) weightScript[station]->objWrong->hide();
  packageScript[station]->viewChanged();
}

void FruitPreparation::trash(int station) {
  const FruitPackage& package = *packageScript[station];
  const bool running = timerScript[station]->timing;
  const bool wanted = package.holdsGoods() && package.goodsWanted();
  const bool clothes = kind(station) == StationKind::Clothes;
  if (clothes) {
    log(fmt::format("{0}??{1}trash>{2}//{3}//{1}", package.indexOrderPack, package.value(), wanted, running));
    log(fmt::format("colorOrSizeOrderNow[1]>{}", colorOrSizeOrderNow[station]));
  }
  // With a wanted package in the machine and other goods on the desk, the first press clears the
  // desk and the next one, if the machine is idle, throws the package away. A whole order goes at
  // once, wanted or not.
  if (package.holdsGoods() && (packsWholeOrders(kind(station)) || (!wanted && !running))) {
    trashPackage(station);
  } else if (deskHoldsGoods(station) || packsWholeOrders(kind(station))) {
    if (clothes) log("sefarsh roy tarzoo ba sefaresh moshtary yeki hast ");
    weightScript[station]->thrownAway.raise();
    clearDesk(station);
  } else if (running) {
    // Leaving here keeps a press that threw nothing away out of the day's count.
    return;
  } else {
    if (station == 0 && !coreController.inHypermarket()) log("bayad zir dastgah press hazf shavad");
    trashPackage(station);
  }
  countDayTask(store(), DayEvent::Trash);
}

void FruitPreparation::trashPackage(int station) {
  packageScript[station]->thrownAway.raise();
  emptyMachine(station);
}

void FruitPreparation::deliverOrder(int station) {
  packageScript[station]->handedOver.raise();
  emptyMachine(station);
}

void FruitPreparation::emptyMachine(int station) {
  packageScript[station]->clear();
  // Other stations keep their desk, which may already hold the next line, prepared during the run.
  if (packsWholeOrders(kind(station))) clearDesk(station);
  manageShelves(station, true);
}

void FruitPreparation::reOrder(int station) { manageShelves(station, true); }

void FruitPreparation::clearDesk(int station) {
  if (packsWholeOrders(kind(station))) {
    listIndexOrderNow.clear();
    listLevelOrderNow.clear();
  }
  clearSlot(station);
  manageShelves(station, true);
  changed[station].raise();
}

void FruitPreparation::clearSlot(int station) {
  if (kind(station) == StationKind::Fruit) {
    // The countdown needs the old weight, so it starts before the units are reset: 3 units count
    // down from 750 to 0.
    weightScript[station]->weigh(volumeWeightNow[station] * FruitWeight::gramsPerUnit, 0);
  }
  indexOrderNow[station] = colorOrSizeOrderNow[station] = -1;
  levelOrderNow[station] = 1;
  volumeWeightNow[station] = 0;
  // Goods in mid-air would otherwise land after the reset and switch the button on over an empty
  // slot.
  stopFlights(station);
  weightScript[station]->clear();
}

void FruitPreparation::stopFlights(int station) {
  for (MoveFruit* mover : movers[station]) {
    if (mover->enabled()) mover->endFlight();
  }
}

void FruitPreparation::fullShelf(int station) {
  for (Shelf* each : shelf[station]) {
    if (each->unlocked) each->fullShelf();
  }
  if (kind(station) == StationKind::Packaged) countDayTask(store(), DayEvent::PackagedRefilled);
}

void FruitPreparation::manageShelves(int station, bool interactable) {
  for (Shelf* each : shelf[station]) each->btnManage(interactable);
}

}  // namespace kolvash
