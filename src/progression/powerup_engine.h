// Draws the power-up buttons from the stock, keeps the choice for the next level and sells packs for gems.
#pragma once

#include <array>
#include <vector>

#include "engine/button.h"
#include "engine/image.h"
#include "engine/label.h"
#include "progression/powerup_table.h"

namespace kolvash {

class UIController;

/// How a power-up is presented and sold.
struct PowerupOffer {
  std::string strTitle;
  std::string description;
  /// The price of one pack, and its size.
  int gem = 0;
  int countAdd = 0;
};

/// Reads assets/data/powerups.json, whose order is that of `powerups::all`.
std::array<PowerupOffer, powerups::all.size()> readPowerupOffers(Game& game);

/// An instance whose object has "Shokolat" in its name sells and shows, but never chooses.
class PowerupEngine : public Component {
public:
  struct PowerupButton {
    /// Into `powerups::all`.
    int index = 0;
    Ref<Button> btnPowerup;
    Ref<Image> imgPowerup, imgHashyiePowerUp, imgBgPowerUp;
    /// The count, the button that takes its place when none is left, and the mark of the choice.
    Ref<Object> objTedad, objBtnAdd, objTik;
    Ref<Label> txtTedad;
  };

  Ref<UIController> uiController;
  /// In a shop scene, where it sells for the stations' chocolate buttons and has no hub to complain to.
  bool isCore = false;

  std::array<PowerupOffer, powerups::all.size()> offers;
  std::array<const Sprite*, powerups::all.size()> sprPowerup{};
  const Sprite* sprPowerupInactive = nullptr;
  /// Not chosen, chosen.
  std::array<const Sprite*, 2> sprHashyiePowerUp{};
  /// Locked, open.
  std::array<const Sprite*, 2> sprBgPowerUp{};
  std::vector<PowerupButton> buttons;

  // The buy panel.
  Ref<Object> panelAddPowerup;
  Ref<Image> imgPowerup;
  Ref<Label> txtTitleAdd, txtDescription, txtCoin, txtCount;
  /// The player's gems, which a shop scene shows nowhere else.
  Ref<Label> txtBalance;

  /// Redraws whatever else shows the stock.
  std::function<void()> afterPurchase;

  bool unlocked(int index) const;
  /// Redraws the buttons, and clears the choice of their power-ups.
  void initilize();
  void openPanel(int index);
  void btnBuy();
  void click(int index);

protected:
  void onEnable() override;

private:
  void choose(const PowerupButton& button, bool chosen);
};

}  // namespace kolvash
