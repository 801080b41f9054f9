// The upgrade screen: its tabs with their lists of cards, the info panel, and which card it opens on.
#pragma once

#include <vector>

#include "engine/button.h"
#include "engine/image.h"
#include "engine/label.h"
#include "engine/scroll_view.h"

namespace kolvash {

class ProductEleman;
class UIController;

class ProductManager : public Component {
public:
  /// A tab and its list.
  struct Category {
    Ref<Object> objPanelScroll;
    Ref<ScrollView> srcPanel;
    Ref<Image> imgBtn;
    Ref<Object> objTagSugPanel;
    /// Its first card, and the one that is chosen when the tab opens, as indices into `productEleman`.
    int indexSelectPanel = 0;
    int suggestedProductIndex = 0;
    /// A jump scrolls by `vertNormalPanel` a card, and from the card at `indexIf` on to the bottom.
    int indexIf = 0;
    float vertNormalPanel = 0;
  };

  Ref<UIController> uiController;
  std::vector<Category> categories;
  /// Category after category.
  std::vector<ProductEleman*> productEleman;

  /// A card's background: chosen, unlocked, locked.
  const Sprite *sprClicked = nullptr, *sprActive = nullptr, *sprDeActive = nullptr;
  /// A card's picture while it is locked.
  Color clrLocked;
  const Sprite *sprBtnSelect = nullptr, *sprBtnUnselect = nullptr;

  // The info panel.
  Ref<Label> txtTitle;
  Ref<Object> acitvePanelInfo, inactivePanelInfo;
  Ref<Image> imgEleman, imgBgEleman, imgInactive;
  Ref<Label> txtProperty, txtInactive;
  /// Each icon carries its number.
  Ref<Image> imgBeforeProperty, imgAfterProperty, imgFullProperty;
  Ref<Label> txtBeforeProperty, txtAfterProperty, txtFullProperty;
  Ref<Object> objArrows;
  Ref<Object> objCoinGem, objCoin;
  Ref<Label> txtCoin, txtGem, textCoinSingle;
  Ref<Button> btnUpgrade;
  Ref<Object> particleUpgrade;

  void BtnCategroy(int index);
  /// Repaints every card around the chosen one.
  void UnClick(const ProductEleman& chosen);
  void showUpgradeEffect();
  void hideUpgradeEffect();

protected:
  void start() override;
  void onDisable() override { particleUpgrade->hide(); }

private:
  void setPlayerPrefs();
  void EnableSugTag(int nowLevel);
  /// Returns the index of the first card that opens at `maxLevel`, or −1.
  int EnableNewTag(int maxLevel);
  void EnablePanelCategory(int cardIndex);

  RoutineHandle upgradeEffect_;
};

}  // namespace kolvash
