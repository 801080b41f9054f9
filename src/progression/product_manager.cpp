/*
 * Decides which tab and card the upgrade screen shows. At the start it writes the cards' keys to
 * the store, marks suggested cards, and opens on a newly unlocked card or else on the last tab.
 * Opening a tab selects its suggested card, whose `Select` fills the info panel and calls back
 * into `UnClick` to repaint the cards.
 */
#include "progression/product_manager.h"

#include <algorithm>

#include "progression/product_eleman.h"
#include "progression/purchase.h"
#include "shell/keys.h"

namespace kolvash {

void ProductManager::start() {
  setPlayerPrefs();
  // Must come before a tab opens, since it sets the card that the tab selects.
  EnableSugTag(store().getInt(keys::nowLevel, 1));

  const int maxLevel = store().getInt(keys::maxLevel, 1);
  if (store().getInt(keys::showTag) < maxLevel) {
    // Marks this level as announced, so later starts skip the new tags until `maxLevel` grows.
    store().setInt(keys::showTag, maxLevel);
    if (const int opened = EnableNewTag(maxLevel); opened >= 0) {
      EnablePanelCategory(opened);
      productEleman[opened]->Select();
      return;
    }
  }
  BtnCategroy(std::ssize(categories) - 1);
}

void ProductManager::setPlayerPrefs() {
  for (ProductEleman* card : productEleman) {
    card->storeLevel(card->level());
    store().setInt(keys::unlocked(card->item.name), card->item.levelUnlock);
  }
}

void ProductManager::EnableSugTag(int nowLevel) {
  for (int i = 0; i < std::ssize(productEleman); ++i) {
    ProductEleman& card = *productEleman[i];
    if (card.level() == topUpgradeLevel || !std::ranges::count(card.levelSug, nowLevel)) continue;
    card.objSug->show();
    Category& tab = categories[card.indexCatSug];
    // Of several suggested cards on a tab, the last one wins.
    tab.suggestedProductIndex = i;
    tab.objTagSugPanel->show();
  }
}

int ProductManager::EnableNewTag(int maxLevel) {
  int first = -1;
  for (int i = 0; i < std::ssize(productEleman); ++i) {
    if (productEleman[i]->item.levelUnlock != maxLevel) continue;
    productEleman[i]->objNew->show();
    if (first < 0) first = i;
  }
  return first;
}

void ProductManager::BtnCategroy(int index) {
  Category& open = categories[index];
  for (Category& tab : categories) {
    tab.objPanelScroll->setShown(&tab == &open);
    tab.imgBtn->sprite = &tab == &open ? sprBtnSelect : sprBtnUnselect;
  }
  productEleman[open.suggestedProductIndex]->Select();

  const int end =
      &open == &categories.back() ? std::ssize(productEleman) : categories[index + 1].indexSelectPanel;
  // The gaps between the tab's cards, at least 1 so that a single card doesn't divide by zero.
  // With cards 4 to 8 there are 4, and card 6 scrolls to 1 - 2 / 4 = 0.5.
  const float steps = std::max(1, end - open.indexSelectPanel - 1);
  open.srcPanel->setVerticalPosition(1 - (open.suggestedProductIndex - open.indexSelectPanel) / steps);
}

void ProductManager::EnablePanelCategory(int cardIndex) {
  // The search runs back from the last tab, and needs the first one to start at card 0 to be sure
  // of an end.
  int index = std::ssize(categories) - 1;
  while (categories[index].indexSelectPanel > cardIndex) --index;
  BtnCategroy(index);
  const Category& tab = categories[index];
  const int offset = cardIndex - tab.indexSelectPanel;
  // Replaces the scroll position that `BtnCategroy` set for the suggested card.
  tab.srcPanel->setVerticalPosition(offset < tab.indexIf ? 1 - offset * tab.vertNormalPanel : 0);
}

void ProductManager::UnClick(const ProductEleman& chosen) {
  for (ProductEleman* card : productEleman) {
    const bool open = card->unlocked();
    card->imgBg->sprite = card == &chosen ? sprClicked : open ? sprActive : sprDeActive;
    card->imgPicture->color = open ? Color{} : clrLocked;
    card->objLevels->setShown(open);
    card->objLock->setShown(!open);
  }
}

void ProductManager::showUpgradeEffect() {
  upgradeEffect_ = startRoutine(autoDisable(particleUpgrade.get(), 1.5f));
}

void ProductManager::hideUpgradeEffect() {
  // Otherwise a second upgrade within 1.5 seconds would have its effect hidden by the first one's
  // routine.
  upgradeEffect_.stop();
  particleUpgrade->hide();
}

}  // namespace kolvash
