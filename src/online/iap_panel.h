// The free-rewards page: the game's two social accounts, each of which pays for the first visit.
#pragma once

#include "engine/label.h"
#include "shell/ui_controller.h"

namespace kolvash {

class IAPPanel : public Component {
public:
  static constexpr int instaGems = 10, telegramCoins = 300;

  Ref<UIController> uiController;
  Ref<Object> panelFree;
  Ref<Label> txtJoinInsta, txtJoinTele;

  void btnFree();
  void JoinInsta();
  void JoinTelegram();

private:
  void payOnce(std::string_view paidKey, Currency currency, int amount, Label& label);
};

}  // namespace kolvash
