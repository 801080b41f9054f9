/*
 * Turns presses of the action button into work on the goods, a check against the customer's order,
 * and the flight to the machine. The slot in FruitPreparation says what lies on the desk, while
 * the step counters and landed here say how far the work has come. Single lines pass through
 * checkLine(), which copies the slot into the package and clears it; whole orders pass through
 * checkList(), which leaves the list in place. Cuts, chops and wrapping share work_, so that
 * clear() can stop whichever is under way.
 */
#include "stations/fruit_weight.h"

#include <fmt/core.h>

#include "engine/animator.h"
#include "engine/button.h"
#include "engine/game.h"
#include "engine/label.h"
#include "engine/skeleton.h"
#include "level/audio_manager.h"
#include "level/customer_fruit.h"
#include "stations/cut_move.h"
#include "stations/fruit_package.h"
#include "stations/fruit_preparation.h"
#include "stations/move_fruit.h"
#include "tutorial/core_mive_help.h"

namespace kolvash {
namespace {

std::string weightText(int grams) { return grams == 1000 ? "1kg" : std::to_string(grams) + "g"; }

}  // namespace

void FruitWeight::goodsLanded() {
  // An uncut piece has 4 units in the slot but is a single thing to be seen, and shoes and
  // garments leave the units at 0, so these count as 1.
  const bool countsUnits = kind() == StationKind::Fruit || packsWholeOrders(kind());
  landed = countsUnits ? fruitPreparation.volumeWeightNow[indexStore] : 1;
  btn->interactable = true;
  if (kind() == StationKind::Protein) {
    (takesCleaver(fruitPreparation.indexOrderNow[indexStore]) ? objCut : objChop)->show();
  }
  redraw();
  touched.raise();

  if (help().inLvl1()) {
    if (kind() == StationKind::Protein) log("Hot Dog  Help Called");
    help().nextStepLvl1();
  }
  if (help().inLvl3() && kind() == StationKind::Protein) help().nextStepLvl3();
  if (help().inLvl41()) {
    log(" Baray residan az shelf b miz");
    help().nextStepLvl41();
  }
  if (help().inLvl61() && kind() == StationKind::Clothes) help().nextStepLvl61();
}

void FruitWeight::clear() {
  // A cut still waiting would otherwise write its units into the emptied slot. The flags are reset
  // by hand because the stopped routine no longer does it; with cleaverFalling_ left on,
  // checkProtein() would ignore further presses that need work.
  work_.stop();
  landed = stepChop = stepPoshak = 0;
  wrapping = cleaverFalling_ = false;
  btn->interactable = false;
  if (animRozname) animRozname->play("newspaperIdle");
  if (objCut) {
    satorCutAnim->play("satoor");
    knifeChopAnim->play("chagho");
    objCut->hide();
    objChop->hide();
  }
}

bool FruitWeight::packageBusy() const { return fruitPreparation.packageScript[indexStore]->holdsGoods(); }

void FruitWeight::checkLine(int value) {
  FruitPreparation& slot = fruitPreparation;
  if (packageBusy()) return;
  if (!hub().customerFruit->checkOrder(indexStore, slot.indexOrderNow[indexStore], value))
    return refuse(initPos);

  FruitPackage& package = *slot.packageScript[indexStore];
  package.indexOrderPack = slot.indexOrderNow[indexStore];
  package.levelOrderPack = slot.levelOrderNow[indexStore];
  (sellsVariants(kind()) ? package.colorOrSizePack : package.weghitOrderPack) = value;
  // Clearing comes after the copy, since it resets the product, level and value. It does not lock
  // the shelves but opens them, so they have to be closed after it.
  slot.clearSlot(indexStore);
  slot.manageShelves(indexStore, false);
  sendToMachine();
}

bool FruitWeight::checkList() {
  // No separate test for a busy machine is needed, as deskHoldsGoods() is false for a whole order
  // once the package holds it.
  if (!fruitPreparation.deskHoldsGoods(indexStore) || wrapping) return false;
  if (!hub().customerFruit->checkOrder(indexStore, fruitPreparation.listIndexOrderNow)) {
    refuse(initPos);
    return false;
  }
  // A unit that landed later would switch the button on again over goods that have left.
  fruitPreparation.stopFlights(indexStore);
  landed = fruitPreparation.volumeWeightNow[indexStore];
  btn->interactable = false;
  fruitPreparation.manageShelves(indexStore, false);
  return true;
}

void FruitWeight::sendToMachine() {
  FruitPackage& package = *fruitPreparation.packageScript[indexStore];
  // Three listed goods give the package a weight of 3 and leave 0 on the desk. This count is what
  // makes holdsGoods() true here, because indexOrderPack stays -1.
  if (packsWholeOrders(kind())) package.weghitOrderPack = std::exchange(landed, 0);
  move->fly(initPos, package.bed);
}

void FruitWeight::check() { checkLine(fruitPreparation.volumeWeightNow[indexStore]); }

void FruitWeight::checkKafsh() { checkLine(fruitPreparation.colorOrSizeOrderNow[indexStore]); }

void FruitWeight::checkTanagholat() {
  if (!checkList()) return;
  sendToMachine();
  if (help().inLvl1()) help().nextStepLvl1();
}

void FruitWeight::checkVegetables() {
  if (checkList()) work_ = startRoutine(ieAnimNewspaper());
}

Routine FruitWeight::ieAnimNewspaper() {
  wrapping = true;
  animRozname->play("newspaper");
  redraw();
  co_await seconds(0.7);
  wrapping = false;
  animRozname->play("newspaperIdle");
  sendToMachine();
}

void FruitWeight::checkPoshak() {
  if (stepPoshak >= workSteps) {
    // Tested here as well as in checkLine(), so that the tutorial does not step on for a press
    // that does nothing.
    if (packageBusy()) return;
    if (help().inLvl61()) help().nextStepLvl61();
    return checkLine(fruitPreparation.colorOrSizeOrderNow[indexStore]);
  }
  const FruitPreparation& slot = fruitPreparation;
  log(fmt::format("Start Animation>>> {}{}{}{}", info().products.at(slot.indexOrderNow[indexStore]).name,
                  slot.levelOrderNow[indexStore] - 1, slot.colorOrSizeOrderNow[indexStore] - 1, stepPoshak));
  ++stepPoshak;
  redraw();
  touched.raise();
  if (stepPoshak == workSteps && help().inLvl61()) help().nextStepLvl61();
}

void FruitWeight::checkProtein() {
  if (!needsWork()) return check();
  if (cleaverFalling_) return;
  // A new chop cuts the last stroke short instead of waiting for it; the step was already counted
  // at the press.
  work_.stop();
  if (!takesCleaver(fruitPreparation.indexOrderNow[indexStore])) return chop();
  work_ = startRoutine(tapToCutIE());
}

bool FruitWeight::needsWork() const {
  if (kind() == StationKind::Clothes) return stepPoshak < workSteps;
  if (kind() != StationKind::Protein) return false;
  if (!takesCleaver(fruitPreparation.indexOrderNow[indexStore])) return stepChop < workSteps;
  // The units themselves tell whether the piece is cut: it starts at 4 and a cut leaves 1 to 3.
  return fruitPreparation.volumeWeightNow[indexStore] == wholeUnits;
}

bool FruitWeight::readyToCheck() const { return landed > 0 && !needsWork() && !wrapping && !packageBusy(); }

void FruitWeight::chop() {
  ++stepChop;
  work_ = startRoutine(tapToChopIE());
  touched.raise();
  if (stepChop == workSteps && help().inLvl1()) help().nextStepLvl1();
}

Routine FruitWeight::tapToChopIE() {
  objChop->show();
  // By way of the rest, so that a stroke that interrupts another starts over.
  knifeChopAnim->play("chagho");
  knifeChopAnim->play("chagho-zarbe");
  tool(Tool::Knife).play();
  redraw();
  co_await seconds(0.3);
  knifeChopAnim->play("chagho");
  objChop->hide();
  redraw();
}

Routine FruitWeight::tapToCutIE() {
  cleaverFalling_ = true;
  satorCutAnim->play("satoor");
  satorCutAnim->play("satoor-zarbe");
  tool(Tool::Cleaver).play();
  // The marker's zone is read after this wait, so what counts is where the marker is when the
  // blade lands, not at the press.
  co_await seconds(cleaverDelay);
  cleaverFalling_ = false;
  cutSprite();
  co_await seconds(0.4);
  satorCutAnim->play("satoor");
  // The piece is still whole after a cut off the centre in the tutorial, and then the cutting view
  // stays for another try.
  objCut->setShown(needsWork());
  redraw();
}

void FruitWeight::cutSprite() {
  if (help().inLvl3()) {
    // Only the centre counts in this lesson. The units stay at 4, and refused is not raised, since
    // the customer has turned nothing down.
    if (!satorDetectEnter->isInCenter) return showWrong(initPos);
    help().nextStepLvl3();
  }
  fruitPreparation.volumeWeightNow[indexStore] = satorDetectEnter->units();
  redraw();
  touched.raise();
}

void FruitWeight::refuse(Vec2 place) {
  showWrong(place);
  refused.raise();
  if (hub().inHypermarket()) help().showHelpTrash();
}

void FruitWeight::showWrong(Vec2 place) {
  objWrong->position = place;
  // The earlier mark's routine would hide the new one before its second is over.
  wrongMark_.stop();
  wrongMark_ = startRoutine(ieWrong());
}

Routine FruitWeight::ieWrong() {
  objWrong->hide().show();
  game().playSound("ui/wrong");
  co_await seconds(1);
  objWrong->hide();
}

void FruitWeight::weigh(int start, int end) {
  // An older count that ended later would leave its own weight on the scale.
  readout_.stop();
  readout_ = startRoutine(ieWhight(start, end));
}

Routine FruitWeight::ieWhight(int start, int end) {
  const bool up = start < end;
  // Counting from 250 to 500 shows 250, 300 and so on to 450; counting down from 750 shows 650,
  // 550 and so on to 50. The line after the loop writes the end weight, which the steps may jump
  // over.
  for (int grams = start; up ? grams < end : grams > end; grams += up ? 50 : -100) {
    txtFruitWeight->setText(weightText(grams));
    co_await seconds(0.001);
  }
  txtFruitWeight->setText(weightText(end));
}

}  // namespace kolvash
