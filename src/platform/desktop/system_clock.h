// The computer's clock, in its own time zone.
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
};

}  // namespace kolvash
