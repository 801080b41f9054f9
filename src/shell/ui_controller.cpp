/*
 * Shows the stored coin and gem balances, fills the shared message panels and launches the flight
 * of an amount to its counter. The flight only displays its amount and never changes a balance.
 * Its label is hidden by a timed routine, which then reads the counters from the store again.
 */
#include "shell/ui_controller.h"

#include "engine/game.h"
#include "engine/unicode.h"
#include "shell/keys.h"
#include "shell/main_audio.h"
#include "shell/move_coin_and_gem.h"

namespace kolvash {

void UIController::start() {
  // The music kept from an earlier scene plays on; this scene's own copy gives way to it.
  if (const auto music = game().findWithTag(MainAudio::id); music.size() == 2) music[1]->hide();
  SetText();
}

void UIController::SetText() {
  if (txtCoin) txtCoin->setText(amount(store().getInt(keys::coin, 10)));
  if (txtGem) txtGem->setText(amount(store().getInt(keys::gem, 5)));
}

void UIController::showMessage(std::string_view title, std::string_view text) {
  txtTitlePanelMessage->setText(shape(title));
  txtPanelMessage->setText(shape(text));
  panelMessage->show();
}

void UIController::showMessage(std::string_view text) { showMessage("توجه", text); }

void UIController::showNotEnough(Currency lacking) {
  txtTitlePanelGoToShop->setText(shape("اخطار"));
  txtPanelGoToShop->setText(shape(lacking == Currency::Coin ? "سکه به مقدار کافي موجود نداريد"
                                                            : "الماس به مقدار کافي موجود نداريد"));
  panelGoToShop->show();
}

void UIController::flyIn(Currency currency, int amount, Object& from, bool both) {
  const bool gems = currency == Currency::Gem;
  MoveCoinAndGem& flight = gems ? *moveGem : *moveCoin;
  // The parameter hides the function of the same name, hence the qualification.
  flight.txtValue->setText(kolvash::amount(amount));
  flight.startTransform = from;
  flight.both = both;
  // A flight that is still under way starts over, and its timer with it.
  flight.object().hide().show();
  // Coins and gems have a timer each, so that one flight doesn't cut the other's short. If the old
  // timer ran on, a flight restarted after 1 s would lose its label 1.5 s later instead of 2.5 s.
  RoutineHandle& timer = gems ? gemLabelTimer_ : coinLabelTimer_;
  timer.stop();
  timer = DisableObj(flight.goUpAnimator->object());
}

Routine UIController::ieDisable(Object* target) {
  log("start Disable:" + target->name);
  co_await seconds(2.5);
  // The pointer is used again after the wait, so the target must outlive it.
  target->hide();
  log("end Disable:" + target->name);
  SetText();
}

void UIController::nextStoreMessage() { showMessage("به زودي", "اين فروشگاه به زودي به بازي اضافه مي شود"); }

void UIController::ExitGame() {
  log("Exit Game");
  game().quit();
}

}  // namespace kolvash
