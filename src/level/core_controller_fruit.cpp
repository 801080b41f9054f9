/*
 * Switches the player between the shop's front and its two stations, 0 and 1. update() matches a
 * tapped collider's tag to a station, open() checks that it may open, and close() leads back to
 * the front; both move the tutorials on along the way. They share switchView(), which sets the
 * panels, back buttons and side buttons together, so that the front's controls and a station's
 * don't show at once.
 */
#include "level/core_controller_fruit.h"

#include "engine/button.h"
#include "engine/game.h"
#include "engine/input.h"
#include "engine/label.h"
#include "engine/unicode.h"
#include "level/customer_fruit.h"
#include "level/incom_manager_core.h"
#include "level/main_class_core.h"
#include "progression/day_tasks.h"
#include "shell/keys.h"
#include "shell/scene_ids.h"
#include "stations/assistant_fruit.h"
#include "stations/core_powerup.h"
#include "stations/fruit_package.h"
#include "stations/fruit_preparation.h"
#include "tutorial/core_mive_help.h"

namespace kolvash {

bool CoreControllerFruit::inHypermarket() const { return indexScence == scenes::hypermarket.buildIndex; }
bool CoreControllerFruit::inFruitShop() const { return indexScence == scenes::fruitShop.buildIndex; }
bool CoreControllerFruit::inBoutique() const { return indexScence == scenes::boutique.buildIndex; }

std::optional<int> CoreControllerFruit::openStation() const {
  for (const int station : {0, 1}) {
    if (isOpen(station)) return station;
  }
  return std::nullopt;
}

void CoreControllerFruit::awake() {
  if (inBoutique()) countDayTask(store(), DayEvent::BoutiqueOpened);
  // Sets the buttons for the front, where only cleaning is offered.
  manageButtons(true, false, false, 0);
}

void CoreControllerFruit::update() {
  const Collider* tapped = game().input().tappedCollider();
  if (!tapped) return;
  for (const int station : {0, 1}) {
    if (tapped->object().tag == stationTags[station]) open(station);
  }
}

void CoreControllerFruit::open(int station) {
  // A tutorial may show the front's tap targets at any moment, and a pause may bring back old ones.
  if (openStation() || mainRef->isFinishGame || !coreMiveHelp->letsOpen(station)) return;
  corePowerup->objShokolat[station]->show();
  if (inHypermarket() && station == 0) log("Open Protoein  " + std::to_string(customerFruit->level));
  startHelpOnOpening(station);
  switchView(station, true);
  logMachine(station);
  customerFruit->manageCustomerIn(station);
  // Comes after the view has switched, as it returns early while no station is open.
  updateTxtNumberCustomer();
}

void CoreControllerFruit::close(int station) {
  // The order matters: these two steps set the front's tap targets themselves after a moment, while the
  // fruit shop's step expects to find both shown.
  if (station == 0 && coreMiveHelp->inLvl1()) coreMiveHelp->nextStepLvl1();
  if (station == 1 && coreMiveHelp->inLvl61()) coreMiveHelp->nextStepLvl61();
  closeView(station);
  if (station == 1 && coreMiveHelp->inLvl41()) coreMiveHelp->nextStepLvl41();
  // The cleaning help comes up on the way back to the front, from a count of 8 on and until it has
  // been seen.
  if (inHypermarket() && radepa->countRadepa > 7 && store().getInt(keys::isSeenCleanHelp) == 0) {
    coreMiveHelp->showHelpClean();
  }
}

// Changes the view without moving a tutorial on; close() adds those steps around it.
void CoreControllerFruit::closeView(int station) {
  corePowerup->objShokolat[station]->hide();
  objNumberCustomer->hide();
  switchView(station, false);
  incomeRef->hideCoins();
}

// What belongs to the front gets the opposite of `opening`: the market's collider, the cleaning
// button and the assistant's buttons. The rest belongs to the station.
void CoreControllerFruit::switchView(int station, bool opening) {
  assistantFruit->manageInternalAssistant(opening, station);
  panelCustomer[station]->setShown(opening);
  mainRef->marketCollider(!opening);
  mainRef->btnBacks[station]->setShown(opening);
  manageButtons(!opening, opening, opening, station);
  corePowerup->manangeButtonsAssistant(!opening);
  mainRef->panels[station]->setShown(opening);
  fruitPreparation->viewChanged(station);
}

// Only writes to the log. An empty package logs nothing, and neither do fruit and shoes.
void CoreControllerFruit::logMachine(int station) {
  using State = FruitPackage::State;
  const State state = fruitPreparation->packageScript[station]->state();
  const StationKind kind = fruitPreparation->kind(station);
  if (state == State::Empty || kind == StationKind::Fruit || kind == StationKind::Shoes) return;
  if (kind == StationKind::Vegetables) {
    const std::vector<int>& bunch = fruitPreparation->listIndexOrderNow;
    // Testing the state inside the loop keeps a running vegetable machine silent. Otherwise a
    // bunch of 4 and 2 logs "0>4" and "1>2".
    for (std::size_t i = 0; state != State::Running && i < bunch.size(); ++i) {
      log(std::to_string(i) + ">" + std::to_string(bunch[i]));
    }
  } else if (state == State::Running) {
    log(inBoutique() ? "fruitPreparation.timerScript[1].timing" : "fruitPreparation.timerScript[0].timing");
  } else {
    if (kind == StationKind::Protein) log("fruitPreparation.packageScript[0].pack");
    log(kind == StationKind::Packaged ? "Enable Collider With Weight" : "Collider Enabled");
  }
}

// Level 3 moves on only at station 0, the other levels at either. The last help doesn't depend on
// these levels.
void CoreControllerFruit::startHelpOnOpening(int station) {
  CoreMiveHelp& help = *coreMiveHelp;
  if (help.inLvl1()) help.nextStepLvl1();
  if (help.inLvl3() && station == 0) help.nextStepLvl3();
  if (help.inLvl41()) help.nextStepLvl41();
  if (help.inLvl61()) help.nextStepLvl61();
  if (help.shokolatHelpDue()) {
    log("Show Help Shokolat");
    help.showHelpShokolat(station);
  }
}

// Touches the shelf and trash buttons of `indexStore` alone; those of the other station stay as
// they are.
void CoreControllerFruit::manageButtons(bool clean, bool full, bool trash, int indexStore) {
  // Only the hypermarket runs these helps, so the other shops can't wait for them.
  const auto known = [this](keys::Key seenKey) { return !inHypermarket() || store().getInt(seenKey) == 1; };
  // A button needs both its view and, in the hypermarket, a help already seen. Opening a station
  // there before the trash help was seen leaves the trash button hidden.
  assistantFruit->btnClean->object().setShown(clean && known(keys::isSeenCleanHelp));
  fruitPreparation->btnFullShelf[indexStore]->object().setShown(full && known(keys::isSeenFullShelfHelp));
  btnTrashes[indexStore]->object().setShown(trash && known(keys::isSeenTrashHelp));
}

void CoreControllerFruit::updateTxtNumberCustomer() {
  const auto station = openStation();
  if (!station) return;
  // The customers who are not at the open station: of 5 in all with 2 here, 3 are shown. At 0 the
  // counter is hidden.
  const int others = std::max(0, customerFruit->countCustomer - customerFruit->countIn[*station]);
  txtNumberCustomer->setText(amount(others));
  objNumberCustomer->setShown(others > 0);
}

}  // namespace kolvash
