/*
 * Moves power-ups between a shared list and the slots of a picker. Enabling the picker draws its
 * slots, choosing a list entry swaps it with what the slot holds and redraws that slot, and the
 * shop texts follow the same list.
 */
#include "progression/power_up_select.h"

#include "engine/unicode.h"
#include "shell/keys.h"
#include "shell/ui_controller.h"

namespace kolvash {

void PowerUpSelect::OpenPanelLevel() {
  const int openSlots = store().getInt(keys::powerupCount);
  for (int i = 0; i < std::ssize(selectPowerUpScript); ++i) {
    selectPowerUpScript[i].imgPowerUp->sprite = i < openSlots ? sprAdd : sprLock;
    selectPowerUpScript[i].imgPowerUpZarfiat->setShown(i < openSlots);
  }
}

void PowerUpSelect::OpenPanel(int) { uiController->showMessage("توجه", "اين امکان به زودي اضافه مي شود"); }

void PowerUpSelect::SetPowerUp(int slot) {
  const SelcetPowerUp& widget = selectPowerUpScript[slot];
  widget.imgPowerUp->sprite = selectPowerUp[slot].sprPowerUp;
  widget.txtCount->setText(amount(selectPowerUp[slot].count)).object().show();
}

void PowerUpPrefab::SetEleman() {
  imgPowerUp->sprite = powerUp.sprPowerUp;
  txtName->setText(powerUp.name);
  txtCount->setText(amount(powerUp.count));
}

void PowerUpPrefab::SelectPowerUp() {
  std::vector<PowerUp>& unSelectedPowerUp = powerUpSelect->allPowerUp;
  if (index >= std::ssize(unSelectedPowerUp)) return;
  PowerUp& held = powerUpSelect->selectPowerUp[item];
  log("Select " + powerUp.name + "  >>" + std::to_string(index));
  log(">>" + held.name);
  if (!held.name.empty()) unSelectedPowerUp.push_back(held);
  // The old one was appended, so `index` still points at the chosen entry. With A, B, C in the
  // list, D in the slot and `index` 1, the slot gets B and the list becomes A, C, D.
  held = unSelectedPowerUp[index];
  unSelectedPowerUp.erase(unSelectedPowerUp.begin() + index);
  powerUpSelect->selectPowerUpScript[item].panelPowerUp->hide();
  powerUpSelect->SetPowerUp(item);
}

void ShopPowerUp::showStock() {
  // The stock is read by name from the store, not from `PowerUp::count`, and needs a label at each
  // index.
  for (std::size_t i = 0; i < powerUpSelect->allPowerUp.size(); ++i) {
    txtCountPowerUp[i]->setText(shape("موجودي: ") +
                                amount(store().getInt(powerUpSelect->allPowerUp[i].name)));
  }
}

}  // namespace kolvash
