#include "stations/fruit_preparation.h"

#include "progression/day_tasks.h"
#include "stations/fruit_package.h"
#include "stations/fruit_weight.h"
#include "stations/move_fruit.h"
#include "stations/shelf.h"
#include "stations/timer.h"

namespace kolvash {

int FruitPreparation::income(int station, int product) const { return shelf[station].at(product)->income; }

bool FruitPreparation::deskHoldsGoods(int station) const {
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
  const bool unwantedPackage = package.holdsGoods() && !running && !package.goodsWanted();
  if (packsWholeOrders(kind(station)) || unwantedPackage) {
    deliverOrder(station);
  } else if (deskHoldsGoods(station)) {
    clearDesk(station);
  } else if (running) {
    return;
  } else {
    deliverOrder(station);
  }
  countDayTask(store(), DayEvent::Trash);
}

void FruitPreparation::deliverOrder(int station) {
  packageScript[station]->clear();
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
    weightScript[station]->weigh(volumeWeightNow[station] * FruitWeight::gramsPerUnit, 0);
  }
  indexOrderNow[station] = colorOrSizeOrderNow[station] = -1;
  levelOrderNow[station] = 1;
  volumeWeightNow[station] = 0;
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
