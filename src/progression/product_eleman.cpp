/*
 * Shows one upgradable's level and price and carries out its upgrade. `Select` fills the info
 * panel that the cards share through `ProductManager` and has the manager repaint the cards;
 * `BtnUpgrade` checks, pays, stores the new level, reports it and selects the card again. Levels
 * count from 1, so the arrays are read at level − 1.
 */
#include "progression/product_eleman.h"

#include "engine/game.h"
#include "engine/unicode.h"
#include "progression/day_tasks.h"
#include "progression/product_manager.h"
#include "progression/purchase.h"
#include "shell/keys.h"
#include "shell/ui_controller.h"

namespace kolvash {

void ProductEleman::start() {
  txtName->setText(shape(item.title));
  SetLevel();
}

bool ProductEleman::unlocked() const { return store().getInt(keys::maxLevel, 1) >= item.levelUnlock; }

void ProductEleman::storeLevel(int level) {
  store().setInt(keys::level(item.name), level);
  // Both keys change together, since the value follows from the level: level 3 stores `values[2]`.
  store().setInt(item.valueKey, item.values[level - 1]);
}

void ProductEleman::SetLevel() {
  const int now = level();
  // Pips are only shown here and not hidden, which suffices while the level only rises.
  for (int i = 0; i < now; ++i) imgLevels[i]->show();
  imgPicture->sprite = spriteLevel[now - 1];
  txtValue->setText(amount(item.values[now - 1]));
}

void ProductEleman::Select() {
  ProductManager& screen = productManager;
  screen.hideUpgradeEffect();
  screen.txtTitle->setText(shape(item.title));
  screen.txtProperty->setText(shape(property));
  screen.acitvePanelInfo->setShown(unlocked());
  screen.inactivePanelInfo->setShown(!unlocked());
  if (unlocked()) {
    showInfo();
  } else {
    screen.imgInactive->sprite = spriteLevel[0];
    screen.imgInactive->fitInto(pictureBox);
    screen.txtInactive->setText(
        shape(item.title + " در مرحله " + std::to_string(item.levelUnlock) + " باز مي شود"));
  }
  SetLevel();
  screen.UnClick(*this);
}

void ProductEleman::showInfo() {
  ProductManager& screen = productManager;
  const int now = level();
  screen.imgEleman->sprite = spriteLevel[now - 1];
  screen.imgEleman->fitInto(pictureBox);
  screen.imgBgEleman->sprite = spriteBgLevel[now - 1];

  const bool top = now == topUpgradeLevel;
  const auto showValue = [&](Image& icon, Label& text, bool shown, int level) {
    icon.object().setShown(shown);
    // Returns before the values are read, as the call for `now + 1` would index beyond the top
    // level's entry.
    if (!shown) return;
    icon.sprite = sprProperty;
    text.setText(amount(item.values[level - 1]));
  };
  showValue(*screen.imgBeforeProperty, *screen.txtBeforeProperty, !top, now);
  showValue(*screen.imgAfterProperty, *screen.txtAfterProperty, !top, now + 1);
  showValue(*screen.imgFullProperty, *screen.txtFullProperty, top, now);
  screen.objArrows->setShown(!top);
  screen.btnUpgrade->object().setShown(!top);
  // The button is shared, so the card shown last takes over its action.
  screen.btnUpgrade->onClick = [this] { BtnUpgrade(); };
  screen.objCoin->hide();
  screen.objCoinGem->hide();
  // `prices[now - 1]` is the cost of going from `now` to `now + 1`, so the top level has none to
  // show.
  if (!top) showPrice(item.prices[now - 1]);
}

// Fills both layouts and shows one, relying on `showInfo` to have hidden them: below 1 gem the
// coins stand alone.
void ProductEleman::showPrice(Price price) {
  ProductManager& screen = productManager;
  screen.textCoinSingle->setText(amount(price.coin));
  screen.txtCoin->setText(amount(price.coin));
  screen.txtGem->setText(amount(price.gem));
  (price.gem < 1 ? screen.objCoin : screen.objCoinGem)->show();
}

void ProductEleman::BtnUpgrade() {
  const int now = level();
  if (now == topUpgradeLevel || !unlocked()) return;
  UIController& hub = *productManager.uiController;
  const Price price = item.prices[now - 1];
  productManager.hideUpgradeEffect();
  if (!affords(hub, price)) return hub.click->play();

  objSug->hide();
  hub.upgrade->play();
  pay(hub, price);
  storeLevel(now + 1);
  raiseAchievements(store(), {4, 17, 30});
  countDayTask(store(), DayEvent::Upgrade,
               {.coins = price.coin,
                .gems = price.gem,
                .card = item.name,
                .cardTitle = item.title,
                .category = indexCategory,
                .log = [this](const std::string& line) { log(line); }});
  game().analytics().designEvent("InteriorUpgrade:" + item.name + ":upgrdae" + std::to_string(now + 1));
  // Goes before the effect, because `Select` hides any effect that runs.
  Select();
  productManager.showUpgradeEffect();
}

}  // namespace kolvash
