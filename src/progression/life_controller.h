// A scene's lives: the hearts, their refill in real time, the unlimited period and the lives panel.
#pragma once

#include <array>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "engine/object.h"
#include "platform/clock.h"
#include "progression/assistant_table.h"

namespace kolvash {

class Button;
class Image;
class Label;
class UIController;

class LifeController : public Component {
public:
  static constexpr int secondsPerLife = 1200;
  static constexpr int refillPrice = 20;
  static constexpr std::chrono::minutes videoGift{5};
  /// A prize of the wheel. The free spin and the video spin after it can each win one, so a period that
  /// runs lies at most twice as far ahead.
  static constexpr std::chrono::minutes unlimitedPeriod{30};

  /// The end of an unlimited period, as stored, bounded by what the wheel could have granted.
  static Moment unlimitedEnd(Moment stored, Moment now);

  struct HeartSlot {
    Ref<Image> heart;
    Ref<Object> heartBg;
    Ref<Object> objTimeLife;
    Ref<Label> txtTimeLife;
  };
  /// One display of the lives. A scene has one on the lives panel, and may have another as its counter.
  struct HeartRow {
    std::array<HeartSlot, heartSlots> slots;
    /// Holds the slots, and gives way to `heartLimit` during an unlimited period.
    Ref<Object> heart;
    Ref<Object> heartLimit;
    Ref<Label> txtTimeLimitLife;
  };

  Ref<UIController> uiContorller;
  std::vector<HeartRow> rows;

  Ref<Object> panelHeart;
  Ref<Image> imgSliderPanel;
  Ref<Label> txtTimeRemainLifePanel;
  /// The panel shows the first while lives are missing and the second when they are full.
  Ref<Object> objRefilling;
  Ref<Object> objFull;
  Ref<Button> btnBuyHeart;
  /// The ads give it its action. A shop scene has none.
  Ref<Button> btnVideo;

  /// A life is left, or an unlimited period runs.
  bool canEnterLevel() const;
  /// Takes the life of a level entry once the time is known, unless an unlimited period runs.
  void spendLife();

  /// Stores the chosen assistant's maximum and draws the hearts.
  void SetHearts();
  /// Grants the lives that are due and counts down to the next. With `decTime`, the interval after a
  /// granted life begins now, and not when that life was due.
  void CheckTimeLife(bool decTime);
  /// Shows or hides the countdown of the unlimited period.
  void checkTimeLifeLimit();

  void OpenPanelHeart();
  void BuyHeart();
  void GiftDecTimeHeart();

protected:
  void start() override;

private:
  int maximum() const;
  int lives() const;
  void askTime(std::function<void(Moment)> answer);
  /// The time source's moment, its last answer run on by the real seconds since, which count the time that
  /// the device slept and which a device clock moved after that answer doesn't move. The device clock until
  /// the first answer.
  Moment sourceNow() const;
  void refillAt(Moment now, bool decTime);
  void announceFullLives(long long secondsToNext);
  void stopCountdown();
  void showCountdown(int slot, long long secondsLeft);
  void showUnlimited(bool unlimited);

  Routine countDown(long long deltaTime, std::function<void(long long)> show);
  Routine IETimerLife(long long deltaTime, int life);
  Routine IELifeAnim(int index);
  Routine ieTimer(long long deltaTime);

  /// The last answer of the time source, and when it came in the game's real seconds, which count sleep.
  std::optional<std::pair<Moment, double>> answered_;
  RoutineHandle lastRoutine_;
  RoutineHandle lastRoutineLifeAnim_;
  RoutineHandle lastTimeLimit_;
};

}  // namespace kolvash
