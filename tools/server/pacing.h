// Paces password checks, so that a guesser gets through only a handful and then one a growing wait apart,
// while an owner who mistyped waits a moment at most.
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
    /// The number's wait and the address's before the try, and as the try left them.
    Clock::time_point numberShutBefore, numberShutAfter, clientShutBefore, clientShutAfter;
  };

  /// Whether a check for `phone` from `address` may run now. A try that may counts as a failure of both
  /// until it succeeds; one that is turned away is never checked, so it counts nothing. The address's
  /// failures shut only a number that has had more than its free ones.
  Try mayCheck(const std::string& phone, const std::string& address, Clock::time_point now = Clock::now());
  /// The check of `admitted`, which was let through, succeeded.
  void succeeded(const std::string& phone, const std::string& address, const Try& admitted);
  /// The check of `admitted`, which was let through, never ran, so it is no failure.
  void unchecked(const std::string& phone, const std::string& address, const Try& admitted);

private:
  struct Failures {
    int count = 0;
    Clock::time_point shutUntil;
  };

  /// With the lock held.
  Failures& of(const std::string& key, Clock::time_point now);
  /// Takes back one failure, and the wait that it added unless a later one has added its own since. With
  /// the lock held.
  void takeBack(const std::string& key, Clock::time_point shutBefore, Clock::time_point shutAfter);

  static constexpr std::size_t forgetBeyond = 10'000;

  std::mutex mutex_;
  std::unordered_map<std::string, Failures> failures_;
  std::size_t sweepAt_ = forgetBeyond;
};

}  // namespace kolvash::server
