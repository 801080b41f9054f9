// The wheel of fortune: a free spin, then one for a video, then rest until six hours have passed.
#pragma once

#include <array>
#include <functional>
#include <vector>

#include "engine/audio.h"
#include "engine/button.h"
#include "engine/label.h"

namespace kolvash {

class UIController;

/// In their order around the wheel.
enum class WheelPrize { Chocolate, DoubleTip, Lives, Pack, Coins, AutoDeliver, FastAssistant, Gems };
inline constexpr int wheelPrizeCount = 8;

/// The prize of a draw in 0..99.
WheelPrize wheelPrizeOf(int draw);

/// Lives on an object that stays live, so that a spin ends even when its panel is closed.
class WheelFortuneScript : public Component {
public:
  Ref<UIController> uiController;
  Ref<Object> objWheel;
  /// By prize: the angle at which the wheel shows it.
  std::array<float, wheelPrizeCount> maxRotaiton{};
  /// Each maps the share of a spin's time to the share of its turn.
  std::vector<std::function<float(float)>> animationCurves;
  Ref<Button> btnWheel, btnWheelVideo;
  Ref<Object> objDeactive;
  /// Celebrates the prize under the pointer, from the end of one spin to the start of the next.
  Ref<Object> objWinner;
  Ref<Object> objTimeMain, objTimePanel;
  Ref<Label> txtTimeRemainMain, txtTimeRemainPanel;
  Ref<AudioSource> audioWheel, audioGift;

  void checkTimeWheel();
  void BtnWheelFree();
  /// Does nothing during a spin.
  void WheelStart();
  void ManageGift(WheelPrize prize);
  bool spinning() const { return spin_.running(); }

protected:
  void start() override { checkTimeWheel(); }

private:
  bool freeSpinReady() const;
  void showButtons();
  void setButtonsInteractable(bool interactable);
  Routine ieTimerWheelChance(long long deltaTime);
  Routine SpinTheWheel(int time, WheelPrize prize);
  void grant(WheelPrize prize);
  void extendUnlimitedLives();

  RoutineHandle lastRoutineTimer_, spin_;
};

}  // namespace kolvash
