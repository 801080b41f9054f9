// The level clock: the countdown that ends the level, and the elapsed seconds that bring the customers.
#pragma once

#include "level/core_controller_fruit.h"

namespace kolvash {

class TimeManager : public Component {
public:
  Ref<CoreControllerFruit> hub;
  Ref<Object> imgClockHand;
  /// The level's length with both extra customers, and without.
  float lvlTime = 0;
  float lvlTimeWithout2AddedCustomer = 0;

  float timeOfEachLvl = 0;
  float lvlTimeToPass = 0;
  float timePassed = 0;
  RoutineHandle lastGameChorno;
  RoutineHandle lastTimePassChorno;

  // The voice lock that the two stations share.
  /// A voice plays, or ended less than five seconds ago.
  bool isPlayingManagment = false;
  /// From a voice's request until a second after its end.
  RoutineHandle lastPlayCharacterAudioClip;

  /// Whoever starts these keeps the handles in `lastGameChorno` and `lastTimePassChorno`.
  Routine GameChorno(float deltaTimeSpend);
  Routine timePassChorno();
  /// Runs both on the clock itself: `secondsLeft` to go, of which `elapsed` count as passed already.
  void run(float secondsLeft, float elapsed);
  void stop() { stopAllRoutines(); }

protected:
  void start() override;

private:
  /// How many seconds an unfinished introduction lets the countdown run.
  std::optional<float> heldAfter() const;
};

}  // namespace kolvash
