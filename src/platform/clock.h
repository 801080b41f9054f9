// The device's clocks: the date and time, and one that only runs.
#pragma once

#include <chrono>

namespace kolvash {

/// A local date and time, in whole seconds.
using Moment = std::chrono::local_seconds;

class Clock {
public:
  virtual ~Clock() = default;
  virtual Moment now() const = 0;
  /// Seconds on a clock that runs on while the device sleeps or the game is stopped, and that no setting of
  /// the date moves. Only differences mean something.
  virtual double elapsed() const = 0;
};

}  // namespace kolvash
