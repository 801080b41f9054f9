/*
 * Turns the power-ups selected before the level into its flags, and runs the chocolate that cheers
 * a customer up. On awake each selection is cleared and spent, and the fast assistant's buttons
 * then replace the ordinary ones. Both chocolate handlers go through cheerCustomer, but only
 * btnShokolat spends one.
 */
#include "stations/core_powerup.h"

#include <fmt/core.h>

#include "engine/button.h"
#include "engine/game.h"
#include "engine/label.h"
#include "engine/unicode.h"
#include "level/customer_fruit.h"
#include "progression/powerup_table.h"
#include "stations/assistant_fruit.h"
#include "stations/fruit_preparation.h"

namespace kolvash {
namespace {

// Clearing the selection makes it good for one level: the next call finds 0 and spends nothing
// until the power-up is selected again.
bool spendIfSelected(Game& game, const Powerup& powerup) {
  if (game.store().getInt(powerup.selectKey()) != 1) return false;
  game.store().setInt(powerup.selectKey(), 0);
  powerup.spend(game.store());
  game.analytics().designEvent(powerup.event("Selected"));
  return true;
}

}  // namespace

void ShokolatPowerUp::initilize() {
  if (!powerups::chocolate.unlocked(store())) {
    object().hide();
    return;
  }
  const int count = powerups::chocolate.count(store());
  btnShokolat->setEnabled(count > 0);
  txtTedad->setText(amount(count));
  objTedad->setShown(count > 0);
  objBtnAdd->object().setShown(count <= 0);
}

void Corepowerup::awake() {
  fastAssistant = spendIfSelected(game(), powerups::fastAssistant);
  autoDeliver = spendIfSelected(game(), powerups::autoDeliver);
  powerupTipAmount = spendIfSelected(game(), powerups::doubleTip) ? 2 : 1;
  // Must follow the flags, since it returns at once while fastAssistant is false.
  manangeButtonsAssistant(true);
}

void Corepowerup::manangeButtonsAssistant(bool statusClean) {
  if (!fastAssistant) return;
  FastAssistantButtons[0]->object().setShown(!statusClean);
  FastAssistantButtons[1]->object().setShown(statusClean);
  coreController.assistantFruit->btnClean->object().hide();
  for (const auto& button : coreController.fruitPreparation->btnFullShelf) button->object().hide();
}

bool Corepowerup::cheerCustomer(int indexStore) {
  CustomerFruit& book = *coreController.customerFruit;
  // Checked before the customer's number is used as an index below. A refusal changes nothing and
  // tells the caller not to spend.
  if (!book.canServe(indexStore)) return false;
  const int customer = book.currentCustomer(indexStore);
  book.customerScriptMainTemp[customer]->timeToWait = 1;
  book.customerScriptInTemp[customer]->skeleton->play("khoshhali");
  cheered.raise(indexStore);
  return true;
}

void Corepowerup::btnShokolat(int indexStore) {
  if (!cheerCustomer(indexStore)) return;
  game().analytics().designEvent(powerups::chocolate.event("Used"));
  powerups::chocolate.spend(store());
  // After the spending, so that the button reads the reduced count; at 0 it gives way to the add
  // button.
  shokolatPowerup[indexStore]->initilize();
}

void Corepowerup::btnShokolatHelp(int indexStore) {
  const CustomerFruit& book = *coreController.customerFruit;
  log(fmt::format(">>{}", indexStore));
  log(fmt::format(">>{}", book.countCustomerIn[indexStore]));
  if (cheerCustomer(indexStore)) log(fmt::format(">>>{}", book.currentCustomer(indexStore)));
}

}  // namespace kolvash
