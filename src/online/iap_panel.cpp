/*
 * Opens the game's social accounts in their apps and pays a one-time gift for each, with a stored
 * flag per account that both blocks a second payment and marks the gift as received when the page
 * opens.
 */
#include "online/iap_panel.h"

#include "engine/game.h"
#include "shell/balance.h"
#include "shell/keys.h"
#include "shell/settings.h"

namespace kolvash {
namespace {

constexpr const char* received = "دريافت شده";

}  // namespace

void IAPPanel::btnFree() {
  if (store().getInt(keys::joinInsta) == 1) txtJoinInsta->setText(received);
  if (store().getInt(keys::joinTele) == 1) txtJoinTele->setText(received);
  panelFree->show();
}

void IAPPanel::JoinInsta() {
  const std::string account = escapeUrl(game().service<Settings>().instagramAccount);
  game().platform().otherApps->openUrl("instagram://user?username=" + account);
  payOnce(keys::joinInsta, Currency::Gem, instaGems, *txtJoinInsta);
}

void IAPPanel::JoinTelegram() {
  const std::string account = escapeUrl(game().service<Settings>().telegramAccount);
  game().platform().otherApps->openUrl("tg://resolve?domain=" + account);
  payOnce(keys::joinTele, Currency::Coin, telegramCoins, *txtJoinTele);
}

// Any value but 0 under the key counts as paid, so later visits still open the link but change
// neither balance nor label. The flag is set before the balance grows.
void IAPPanel::payOnce(std::string_view paidKey, Currency currency, int amount, Label& label) {
  if (store().getInt(paidKey) != 0) return;
  store().setInt(paidKey, 1);
  addBalance(store(), balanceKey(currency), amount, 5);
  uiController->flyIn(currency, amount, label.object());
  label.setText(received);
}

}  // namespace kolvash
