// The interior screen's one info panel, which each of its items fills in turn.
#pragma once

#include <vector>

#include "progression/build_timer.h"

namespace kolvash {

class InteriorEleman;
class InteriorElemanLvls;
class InteriorItem;
class UIController;

class InteriorManager : public Component {
public:
  Ref<UIController> uiController;
  std::vector<InteriorEleman*> interiorEleman;
  std::vector<InteriorElemanLvls*> interiorElemanLvl;

  Ref<Object> panelInfo;
  /// The rows of pips for an item of three levels and for one of two.
  Ref<Object> obj3Levels, obj2Levels;
  std::vector<Object*> imgElemanLvls, imgEleman2Lvls;
  Ref<Image> imgEleman;
  /// The room that the picture has.
  Vec2 pictureBox;
  Ref<Label> txtName, txtMaziyat, txtBenefit;
  /// The group of the prices and the button that pays them.
  Ref<Object> objCoinGem;
  Ref<Label> txtCoin, txtGem, txtBuildTime;
  Ref<Button> btnUpgrade;
  BuildTimer Timer;
  /// The countdown of the last purchase, until the panel turns to an item again.
  RoutineHandle lastIETimer;

  /// Opens the panel on the item's next step.
  void showItem(InteriorItem& item);
  bool shows(const InteriorItem& item) const { return shown_ == &item; }
  /// Follows the countdown of the item that it shows, whose next pip blinks.
  void mirror(const InteriorItem& item, int remaining, bool pipLit);
  Routine IETimer(int total, int gemToSkip);
  /// For the close button, which hides the panel itself.
  void closePanel() { shown_ = nullptr; }
  void hidePanel();

  // Each takes the buy buttons of one kind of item away, before the chosen item shows its own.
  void openPanel();
  void clickItem();

private:
  const std::vector<Object*>& pipsOf(const InteriorItem& item) const;

  const InteriorItem* shown_ = nullptr;
};

}  // namespace kolvash
