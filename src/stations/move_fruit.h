// Flies goods from a shelf to the desk, or from the desk to the machine. It is enabled while they fly.
#pragma once

#include "stations/station_part.h"

namespace kolvash {

class MoveFruit : public StationPart {
public:
  struct Cargo {
    int product = 0;
    int level = 1;
    int colorOrSize = -1;
  };

  using StationPart::StationPart;

  /// What is moved; it belongs to the station's view.
  Ref<Object> flying;
  /// To the desk, or else to the machine.
  bool toWeight = true;
  /// Canvas units a second.
  float speed = 1300;
  /// The goods grow or shrink on their way.
  float startScale = 1;
  float endScale = 1;
  Cargo cargo;

  void fly(Vec2 from, Vec2 to);
  /// On arrival, or when the goods are thrown away or handed on in mid-air.
  void endFlight();

protected:
  void update() override;

private:
  Vec2 target_;
  float wholeWay_ = 0;
};

}  // namespace kolvash
