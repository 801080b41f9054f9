// A player for the shop levels. It may read any state, but acts only by taps, as a finger would.
#pragma once

#include "drive/driver.h"
#include "drive/station_plan.h"

namespace kolvash {

struct LevelResult {
  int stars = 0;
  int income = 0;
  int served = 0;
  int lost = 0;
  int customers = 0;
};

class Bot {
public:
  /// Throws unless a shop level is open.
  explicit Bot(Driver& driver, double tapsPerSecond = 2);

  /// Plays up to the finish panel, doing what the tutorials ask on the way. Throws when the level does not
  /// end.
  LevelResult play();
  /// Makes the next tap if one is due, and otherwise lets a frame pass.
  void step();
  bool finished() const;

private:
  /// The tutorial asks for a cut, and the marker is not yet in the middle.
  bool awaitsCleaver();
  /// Null when it is best to wait.
  const Object* choose();
  const Object* chooseInStation(int station);
  const Object* chooseOnFront();
  /// The mop's button, if the floor needs it and the shelves can spare the assistant.
  const Object* mopIfDue() const;

  Driver& driver_;
  CoreControllerFruit& hub_;
  PerStation<StationPlan> plans_;
  double pause_;
  double nextTap_ = 0;
  /// When the open station's machine was last seen standing still.
  double idleMachineSeen_ = 0;
};

}  // namespace kolvash
