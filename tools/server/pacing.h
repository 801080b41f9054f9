// Paces password checks, so that a guesser gets through only a handful before each of its tries is turned
// away, while an owner who mistyped waits a moment at most.
#pragma once

#include <chrono>
#include <cstddef>
#include <mutex>
#include <string>
#include <unordered_map>

namespace kolvash::server {

class Pacing {
public:
  using Clock = std::chrono::steady_clock;

  /// Failures that cost nothing.
  static constexpr int freeFailures = 3;
  /// The longest wait, which is how long a number stays shut after a burst of guesses ends.
  static constexpr std::chrono::seconds longestWait{30};

  /// One try of a password, as it was counted.
  struct Try {
    /// Whether its check may run now.
    bool may = false;
    /// The address's wait before the try, and as the try left it.
    Clock::time_point clientShutBefore, clientShutAfter;
  };

  /// Whether a check for `phone` from `address` may run now. A try counts as a failure of both until it
  /// succeeds; a try that is turned away counts too, so a burst keeps both shut for as long as it lasts.
  /// The address's failures shut only a number that has failures of its own.
  Try mayCheck(const std::string& phone, const std::string& address, Clock::time_point now = Clock::now());
  /// The check of `admitted`, which was let through, succeeded.
  void succeeded(const std::string& phone, const std::string& address, const Try& admitted);

private:
  struct Failures {
    int count = 0;
    Clock::time_point shutUntil;
  };

  /// With the lock held.
  Failures& of(const std::string& key, Clock::time_point now);

  static constexpr std::size_t forgetBeyond = 10'000;

  std::mutex mutex_;
  std::unordered_map<std::string, Failures> failures_;
  std::size_t sweepAt_ = forgetBeyond;
};

}  // namespace kolvash::server
