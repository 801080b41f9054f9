/*
 * Takes goods from their landing in the machine through a timed run to the hand-over. The stage is
 * not stored: state() works it out from the goods fields, the mover's enabled flag, isDelivering
 * and pack, and showState() then brings the collider and the trash button into line, so it has to
 * follow a change to these flags. goodsArrived() sets pack, a tap starts a routine that ends in
 * endRun(), and the next tap, or automatic delivery, leads to handOver(). clear() can break in at
 * any of these points.
 */
#include "stations/fruit_package.h"

#include <fmt/core.h>

#include "engine/animator.h"
#include "engine/button.h"
#include "engine/game.h"
#include "engine/input.h"
#include "level/audio_manager.h"
#include "level/customer_fruit.h"
#include "progression/day_tasks.h"
#include "stations/core_powerup.h"
#include "stations/fruit_preparation.h"
#include "stations/fruit_weight.h"
#include "stations/move_fruit.h"
#include "stations/timer.h"
#include "tutorial/core_mive_help.h"

namespace kolvash {

// The order of the tests matters. The desk fills the goods fields before the package takes off, so
// a package in mid-air already counts as held; without the test for Arriving it would pass for
// Done, as pack is still false.
FruitPackage::State FruitPackage::state() const {
  if (!holdsGoods()) return State::Empty;
  if (fruitPreparation.weightScript[indexStore]->move->enabled()) return State::Arriving;
  if (isDelivering) return State::Running;
  return pack ? State::Loaded : State::Done;
}

int FruitPackage::value() const { return sellsVariants(kind()) ? colorOrSizePack : weghitOrderPack; }

// Stations that pack whole orders compare the desk's list, which stays filled while the goods are
// in the machine. The others compare the one product here together with value().
bool FruitPackage::goodsWanted() const {
  const CustomerFruit& book = *hub().customerFruit;
  return packsWholeOrders(kind()) ? book.checkOrder(indexStore, fruitPreparation.listIndexOrderNow)
                                  : book.checkOrder(indexStore, indexOrderPack, value());
}

void FruitPackage::showState() {
  const State now = state();
  collider->setEnabled((now == State::Loaded || now == State::Done) && hub().isOpen(indexStore) &&
                       !justOpened_);
  hub().btnTrashes[indexStore]->interactable = now != State::Running;
  redraw();
}

// The mover calls this after it has switched itself off, so state() now gives Loaded and
// showState() can turn the collider on.
void FruitPackage::goodsArrived() {
  pack = true;
  showState();
  if (kind() == StationKind::Clothes) {
    log("index scene 7 Poshak");
    log("Pack Veg  True");
  }
  if (help().inLvl1() && kind() == StationKind::Protein) help().nextStepLvl1();
  if (help().inLvl41()) {
    if (kind() == StationKind::Vegetables) log("  zamani k b zir dastgah press ya nakhpich miravad");
    help().nextStepLvl41();
  }
}

void FruitPackage::viewChanged() {
  // A wait left from an earlier opening would end too soon for this one and lift the new bar
  // before its half second is over.
  lastIeActive_.stop();
  const State now = state();
  justOpened_ = hub().isOpen(indexStore) && (now == State::Loaded || now == State::Done) &&
                kind() != StationKind::Shoes;
  if (justOpened_) lastIeActive_ = startRoutine(ieActive(0.5f));
  showState();
}

Routine FruitPackage::ieActive(float delay) {
  co_await seconds(delay);
  justOpened_ = false;
  log(kind() == StationKind::Packaged ? "Enable Collider With Weight" : "Collider Enabled");
  showState();
}

void FruitPackage::clear() {
  // A stopped routine does not reach its own closing steps, so the timer, the animation and the
  // tying sound are put back here.
  if (isDelivering) {
    run_.stop();
    fruitPreparation.timerScript[indexStore]->stop();
    anim->play("idle");
    if (kind() == StationKind::Vegetables) tool(Tool::Tying).stop();
  }
  fruitPreparation.weightScript[indexStore]->move->endFlight();
  indexOrderPack = colorOrSizePack = -1;
  weghitOrderPack = 0;
  pack = isDelivering = false;
  showState();
}

void FruitPackage::update() {
  if (game().input().tappedCollider() == collider.get()) deliver();
}

void FruitPackage::deliver() {
  // Automatic delivery calls this without a tap, so the collider alone cannot keep out a running
  // or empty machine.
  if (isDelivering || !holdsGoods()) return;
  if (help().inLvl1()) help().nextStepLvl1();
  if (help().inLvl61() && kind() == StationKind::Clothes) help().nextStepLvl61();
  logTap();
  pack ? startRun() : handOver();
}

void FruitPackage::logTap() const {
  using enum StationKind;
  if (kind() == Protein) log(fmt::format("pack > {}", pack));
  if (kind() == Fruit || kind() == Shoes) log(fmt::format("deliver>{}", pack));
  if (kind() == Clothes) log(fmt::format("deliverLebas>{}", pack));
  if (pack && kind() == Packaged) log("Packaging Vegtable");
  if (pack && sellsVariants(kind()))
    log(fmt::format("count Order: {}", hub().customerFruit->countOrderStore(indexStore)));
  if (!pack && kind() == Shoes)
    log(fmt::format("indexOrderPack>{}  colorOrSizePack>{}", indexOrderPack, colorOrSizePack));
}

void FruitPackage::startRun() {
  isDelivering = true;
  showState();
  if (help().inLvl41()) help().DeactiveBox(false);
  if (help().tahvilAutoHelpDue()) {
    log("Tahvil Auto Help Called");
    help().showHelpTahvilAuto();
  }

  // The routine and the visible timer are separate and get the same time; it is the routine that
  // ends the run.
  const int time = info().machine.value(store());
  run_ = startRoutine(kind() == StationKind::Vegetables ? ieNakhpich(time) : iePackage(time));
  fruitPreparation.timerScript[indexStore]->run(time);
  // With more than one line counted for this station, the shelves reopen during the run so that
  // the next line can be prepared. Whole orders keep them shut, since their list still describes
  // the goods in the machine.
  if (!packsWholeOrders(kind()) && hub().customerFruit->countOrderStore(indexStore) > 1) {
    fruitPreparation.reOrder(indexStore);
  }
}

void FruitPackage::handOver() {
  CustomerFruit& book = *hub().customerFruit;
  if (packsWholeOrders(kind())) {
    book.checkOrderDeliver(indexStore, fruitPreparation.listIndexOrderNow);
  } else {
    // Whether the goods were taken shows only in holdsGoods() afterwards: it is false after a
    // booking and still true after a refusal.
    book.checkOrderDeliver(indexStore, indexOrderPack, value());
    // A booking empties the machine.
    if (!holdsGoods() && book.allDeliverOrder()) {
      if (kind() == StationKind::Fruit) countDayTask(store(), book.dailyAchiv, DayEvent::FruitCustomerDone);
      if (help().inLvl61()) help().nextStepLvl61();
      if (kind() == StationKind::Shoes) log("exit customer");
      book.creditCustomer(indexStore);
    }
  }
  if (help().inLvl41()) help().nextStepLvl41();
  if (!holdsGoods()) return;
  declined.raise();
  // In the hypermarket this also brings the trash help, without which there is no way to empty the machine.
  if (!goodsWanted() && hub().isOpen(indexStore)) fruitPreparation.weightScript[indexStore]->refuse(bed);
}

Routine FruitPackage::iePackage(int delay) {
  tool(Tool::MachineStart, indexStore).play();
  if (hub().inBoutique()) {
    // Two strokes and the 0.8 seconds between them fill the run. With a delay of 6, a stroke lasts
    // 3 - 0.4 = 2.6 seconds, and 2.6 + 0.8 + 2.6 gives 6.
    const double stroke = delay / 2 - 0.4;
    anim->play("Mangene");
    co_await seconds(stroke);
    anim->play("Mangeneup");
    co_await seconds(0.8);
    anim->play("Mangene");
    co_await seconds(stroke);
    anim->play("Mangeneup");
  } else {
    anim->play(hub().inFruitShop() ? "press" : "PressDown");
    co_await seconds(delay);
    anim->play(hub().inFruitShop() ? "pressup" : "PressUp");
  }
  tool(Tool::MachineEnd, indexStore).play();
  if (help().inLvl1()) help().nextStepLvl1();
  endRun();
}

Routine FruitPackage::ieNakhpich(int delay) {
  tool(Tool::Tying).play();
  anim->play("nakhpich");
  co_await seconds(delay);
  anim->play("idle");
  tool(Tool::Tying).stop();
  tool(Tool::MachineEnd).play();
  endRun();
}

void FruitPackage::endRun() {
  // The goods fields stay set, so the state goes from Running to Done. isDelivering must be false
  // before the automatic deliver() below, which would otherwise return at once.
  pack = isDelivering = false;
  showState();
  if (help().inLvl41()) {
    help().DeactiveBox(true);
    help().nextStepLvl41();
  }
  if (hub().corePowerup->autoDeliver) deliver();
}

}  // namespace kolvash
