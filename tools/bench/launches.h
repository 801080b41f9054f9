// Measures whole programs from outside: the floor, and the game as a player starts it.
#pragma once

#include "bench/measuring.h"

namespace kolvash::bench {

struct FloorRun {
  /// From launch to the first frame.
  double launchMs = 0;
  double peakMb = 0;
  Samples frameMs;
};

FloorRun runFloor(int frames);

/// The milliseconds from launch until the main scene is on the screen and takes taps.
double launchGame(const std::string& dataDir);

/// The share of one core that the game uses, 0..1.
struct CpuUse {
  double shown = 0;
  double minimised = 0;
};

CpuUse measureCpuUse(const std::string& dataDir);

}  // namespace kolvash::bench
