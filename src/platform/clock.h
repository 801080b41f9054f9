// The device's clock.
#pragma once

#include <chrono>

namespace kolvash {

/// A local date and time, in whole seconds.
using Moment = std::chrono::local_seconds;

class Clock {
public:
  virtual ~Clock() = default;
  virtual Moment now() const = 0;
};

}  // namespace kolvash
