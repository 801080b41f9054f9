// The slot picker for power-ups, whose slots are still locked, and the stock texts of its list.
#pragma once

#include <vector>

#include "engine/image.h"
#include "engine/label.h"

namespace kolvash {

class UIController;

struct PowerUp {
  /// The key of its stock; empty in a slot that holds nothing.
  std::string name;
  int count = 0;
  const Sprite* sprPowerUp = nullptr;
};

/// One slot.
struct SelcetPowerUp {
  Ref<Image> imgPowerUp;
  Ref<Label> txtCount;
  /// The mark of an open slot.
  Ref<Object> imgPowerUpZarfiat;
  /// The list that it is filled from.
  Ref<Object> panelPowerUp;
};

class PowerUpSelect : public Component {
public:
  Ref<UIController> uiController;
  const Sprite *sprLock = nullptr, *sprAdd = nullptr;
  std::vector<SelcetPowerUp> selectPowerUpScript;
  /// Those that are in no slot.
  std::vector<PowerUp> allPowerUp;
  /// By slot.
  std::vector<PowerUp> selectPowerUp;

  void OpenPanelLevel();
  /// The tap on a slot.
  void OpenPanel(int slot);
  void SetPowerUp(int slot);

protected:
  void start() override { selectPowerUp.resize(selectPowerUpScript.size()); }
  void onEnable() override { OpenPanelLevel(); }
};

/// One entry of a slot's list.
class PowerUpPrefab : public Component {
public:
  Ref<PowerUpSelect> powerUpSelect;
  PowerUp powerUp;
  /// The slot that it fills, and its place in `allPowerUp`.
  int item = 0, index = 0;
  Ref<Image> imgPowerUp;
  Ref<Label> txtName, txtCount;

  void SetEleman();
  /// What the slot held goes back to the end of the list.
  void SelectPowerUp();
};

class ShopPowerUp : public Component {
public:
  Ref<PowerUpSelect> powerUpSelect;
  /// One for each of `allPowerUp`.
  std::vector<Label*> txtCountPowerUp;

  void showStock();

protected:
  void onEnable() override { showStock(); }
};

}  // namespace kolvash
