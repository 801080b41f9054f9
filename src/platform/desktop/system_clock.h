// The computer's clock, in its own time zone, and the time since it started, asleep or not.
#pragma once

#include <ctime>

#include "platform/clock.h"

namespace kolvash {

class SystemClock : public Clock {
public:
  Moment now() const override {
    const std::time_t utc = std::time(nullptr);
    std::tm local{};
    localtime_r(&utc, &local);
    return Moment(std::chrono::seconds(utc + local.tm_gmtoff));
  }
  /// The monotonic clock stands still while the computer sleeps; this one doesn't.
  double elapsed() const override {
    timespec since{};
    clock_gettime(CLOCK_BOOTTIME, &since);
    return static_cast<double>(since.tv_sec) + static_cast<double>(since.tv_nsec) / 1e9;
  }
};

}  // namespace kolvash
