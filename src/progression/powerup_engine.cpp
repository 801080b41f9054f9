/*
 * Keeps stock, choice and gems in the store and redraws the buttons from there. Enabling the
 * component writes the stock keys and draws; a tap toggles a choice or tells when a locked
 * power-up opens. For a purchase, `openPanel` stores the index that `btnBuy` later reads back, and
 * a completed one redraws the buttons, closes the panel and calls `afterPurchase`.
 */
#include "progression/powerup_engine.h"

#include <algorithm>

#include "engine/data.h"
#include "engine/game.h"
#include "engine/unicode.h"
#include "shell/keys.h"
#include "shell/ui_controller.h"

namespace kolvash {
namespace {

// Stands for the balance while no gem key is stored. The panel's text, the price check and the
// deduction share it, so they agree on the sum.
constexpr int missingGems = 500;

}  // namespace

std::array<PowerupOffer, powerups::all.size()> readPowerupOffers(Game& game) {
  std::array<PowerupOffer, powerups::all.size()> offers;
  const DataNode file = game.data("powerups.json");
  for (std::size_t i = 0; i < offers.size(); ++i) {
    const DataNode node = file.item(i);
    offers[i] = {node["title"].text(), node["description"].text(), node["gem"].integer(1, 999),
                 node["countAdd"].integer(1, 99)};
  }
  return offers;
}

void PowerupEngine::onEnable() {
  for (const Powerup& powerup : powerups::all) {
    // An absent key receives its default, such as 3, and a stored count is written back unchanged.
    store().setInt(powerup.strPlayerPrefsName, powerup.count(store()));
  }
  initilize();
}

bool PowerupEngine::unlocked(int index) const { return powerups::all[index].unlocked(store()); }

void PowerupEngine::initilize() {
  for (const PowerupButton& button : buttons) {
    const bool open = unlocked(button.index);
    const int count = powerups::all[button.index].count(store());
    const bool soldOut = open && count <= 0;
    // Comes before the count's visibility is set below: `choose` shows the count of an unchosen
    // button, which a locked or sold-out one must then hide again.
    choose(button, false);
    button.imgBgPowerUp->sprite = sprBgPowerUp[open];
    button.imgPowerup->sprite = open ? sprPowerup[button.index] : sprPowerupInactive;
    // A locked one stays tappable, to tell when it opens.
    button.btnPowerup->interactable = !soldOut;
    button.objBtnAdd->setShown(soldOut);
    button.objTedad->setShown(open && !soldOut);
    button.txtTedad->setText(amount(count));
  }
}

void PowerupEngine::choose(const PowerupButton& button, bool chosen) {
  // A locked power-up leaves the key of its choice untouched and changes only its looks.
  if (unlocked(button.index)) store().setInt(powerups::all[button.index].selectKey(), chosen);
  button.imgHashyiePowerUp->sprite = sprHashyiePowerUp[chosen];
  button.objTik->setShown(chosen);
  button.objTedad->setShown(!chosen);
}

void PowerupEngine::click(int index) {
  log("index>" + std::to_string(index));
  const Powerup& powerup = powerups::all[index];
  if (!unlocked(index)) {
    uiController->showMessage("اين پاورآپ در مرحله " + std::to_string(powerup.levelUnlock) + " باز مي شود.");
  } else if (object().name.find("Shokolat") == std::string::npos) {
    // Matched by `PowerupButton::index`, because a place in `buttons` needn't equal the power-up's
    // index.
    const auto button = std::ranges::find(buttons, index, &PowerupButton::index);
    if (button != buttons.end()) choose(*button, store().getInt(powerup.selectKey()) != 1);
  }
}

void PowerupEngine::openPanel(int index) {
  log("indexNOW >" + std::to_string(index));
  store().setInt(keys::indexNowPower, index);
  const PowerupOffer& offer = offers[index];
  txtTitleAdd->setText(offer.strTitle);
  txtDescription->setText(offer.description);
  txtCoin->setText(amount(offer.gem));
  txtCount->setText(amount(offer.countAdd));
  txtBalance->setText(amount(store().getInt(keys::gem, missingGems)));
  imgPowerup->sprite = sprPowerup[index];
  panelAddPowerup->show();
}

void PowerupEngine::btnBuy() {
  // Keeps a stored index inside the four offers: 7 becomes 3.
  const int indexNow = std::clamp<int>(store().getInt(keys::indexNowPower), 0, offers.size() - 1);
  const Powerup& powerup = powerups::all[indexNow];
  const PowerupOffer& offer = offers[indexNow];
  log("btnBuy indexNOW >" + std::to_string(indexNow));
  log("gem > " + std::to_string(offer.gem));
  if (store().getInt(keys::gem, missingGems) < offer.gem) {
    if (!isCore) uiController->showNotEnough(Currency::Gem);
    return;
  }

  log("count > " + std::to_string(powerup.count(store())) + ", pack > " + std::to_string(offer.countAdd));
  powerup.add(store(), offer.countAdd);
  store().addInt(keys::gem, -offer.gem, missingGems);
  game().analytics().designEvent(powerup.event("Buy"));
  game().playSound("ui/gem");
  if (!isCore) uiController->SetText();
  // Brings back the count of a button that was sold out, and also clears the choices made before
  // the purchase.
  initilize();
  panelAddPowerup->hide();
  if (afterPurchase) afterPurchase();
}

}  // namespace kolvash
