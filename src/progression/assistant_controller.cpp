/*
 * Draws the assistant shop from the stored choice and sells the higher rungs. setUp refreshes the
 * shop's buttons and the cards, and each card compares its own id with the chosen one to decide
 * between price, active mark and owned mark. A purchase stores the new id and ends in setUp, so
 * the shop is redrawn from the store.
 */
#include "progression/assistant_controller.h"

#include "engine/unicode.h"
#include "progression/life_controller.h"
#include "progression/purchase.h"
#include "shell/keys.h"
#include "shell/panel_controller.h"
#include "shell/ui_controller.h"

namespace kolvash {

void AssistantController::setUp() {
  // Ids count from 1, so id 3 picks index 2; this holds only while the cards stand in table order.
  const AssistantPrefab& chosen = *assistnatPrefab[chosenAssistant(game()).id - 1];
  for (Image* image : imgBtnShagerd) image->sprite = chosen.sprBtnAssistant;
  for (AssistantPrefab* card : assistnatPrefab) card->Setup();
}

void AssistantPrefab::Setup() {
  txtName->setText(shape(assistant->name));
  txtTime->setText(std::to_string(assistant->time()));
  txtCoin->setText(amount(assistant->coin));
  txtGem->setText(amount(assistant->gem));
  for (int i = 0; i < assistant->life; ++i) imgEnergy[i]->show();

  const int rungsAbove = assistant->id - chosenAssistant(game()).id;
  imgCost->setShown(rungsAbove > 0);
  objActive->setShown(rungsAbove == 0);
  objOwned->setShown(rungsAbove < 0);
  btnBuyAssistant->object().setShown(rungsAbove >= 0);
  // Setup runs again after a purchase, so the old handler is dropped first; otherwise the card
  // just bought would keep its BtnBuy.
  btnBuyAssistant->onClick = nullptr;
  if (rungsAbove > 0) btnBuyAssistant->onClick = [this] { BtnBuy(); };
  if (rungsAbove == 0) txtBtnShagerd->setText("فعال");
}

void AssistantPrefab::BtnBuy() {
  LifeController& lives = *shop->lifeController;
  UIController& ui = *lives.uiContorller;
  const int coins = store().getInt(keys::coin, 10), gems = store().getInt(keys::gem, 4);
  if (coins < assistant->coin || gems < assistant->gem) {
    // When both currencies fall short, coins are the one reported.
    ui.showNotEnough(coins < assistant->coin ? Currency::Coin : Currency::Gem);
    shop->panelController->ClosePanel(*shop->animPanelShagerd);
    return;
  }
  charge(ui, {assistant->coin, assistant->gem});
  store().setInt(keys::assistantId, assistant->id);
  ui.upgrade->play();
  lives.SetHearts();
  lives.CheckTimeLife(false);
  shop->setUp();
}

}  // namespace kolvash
