// The hub of a scene's interface: the coin and gem counters, the shared panels and the managers.
#pragma once

#include <string_view>

#include "engine/audio.h"
#include "engine/label.h"
#include "shell/keys.h"

namespace kolvash {

class AchivmentManager;
class AudioSetting;
class DailyAchivmentManager;
class FinishGift;
class GetDateTime;
class LifeController;
class MoveCoinAndGem;
class PowerupEngine;
class WheelFortuneScript;

enum class Currency { Coin, Gem };

constexpr keys::Key balanceKey(Currency currency) {
  return currency == Currency::Coin ? keys::coin : keys::gem;
}

class UIController : public Component {
public:
  /// A scene without counters leaves them unwired.
  Ref<Label> txtCoin, txtGem;
  Ref<Object> panelMessage;
  Ref<Label> txtTitlePanelMessage, txtPanelMessage;
  Ref<Object> panelWait;
  /// The warning that the player can't pay.
  Ref<Object> panelGoToShop;
  Ref<Label> txtTitlePanelGoToShop, txtPanelGoToShop;
  Ref<MoveCoinAndGem> moveCoin, moveGem;
  Ref<AudioSource> click, upgrade;
  Ref<GetDateTime> getDataTime;
  Ref<AudioSetting> audioSetting;

  // Each is wired only in the scenes that have it.
  Ref<AchivmentManager> achivmentManager;
  Ref<DailyAchivmentManager> dailyAchivmentManager;
  Ref<FinishGift> finishGift;
  Ref<WheelFortuneScript> wheelOfFurtune;
  Ref<LifeController> lifeController;
  Ref<PowerupEngine> ShokolatPowerUp;

  /// Refreshes both counters from the store.
  void SetText();
  /// Shapes both texts.
  void showMessage(std::string_view title, std::string_view text);
  /// Under a neutral title, never the one that the last message left there.
  void showMessage(std::string_view text);
  void showNotEnough(Currency lacking);
  /// Flies an amount that is already stored from `from` to its counter. `both` when coins and gems
  /// fly together.
  void flyIn(Currency currency, int amount, Object& from, bool both = false);

  RoutineHandle DisableObj(Object& target) { return startRoutine(ieDisable(&target)); }
  /// Hides the object after 2.5 s and refreshes the counters.
  Routine ieDisable(Object* target);
  void nextStoreMessage();
  void ExitGame();

protected:
  void start() override;

private:
  RoutineHandle coinLabelTimer_, gemLabelTimer_;
};

}  // namespace kolvash
