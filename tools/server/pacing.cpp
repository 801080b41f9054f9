#include "server/pacing.h"

#include <algorithm>
#include <functional>

namespace kolvash::server {
namespace {

std::chrono::seconds waitAfter(int failures) {
  if (failures <= Pacing::freeFailures) return {};
  const int doublings = std::min(failures - Pacing::freeFailures - 1, 5);
  return std::min(std::chrono::seconds(1 << doublings), Pacing::longestWait);
}

// A number is whatever the client sent, so it is kept by its hash rather than in full.
std::string phoneKey(const std::string& phone) {
  return "#" + std::to_string(std::hash<std::string>()(phone));
}

}  // namespace

Pacing::Failures& Pacing::of(const std::string& key, Clock::time_point now) {
  Failures& failures = failures_[key];
  // A quiet spell wipes the slate.
  if (failures.shutUntil + longestWait < now) failures = {};
  return failures;
}

Pacing::Try Pacing::mayCheck(const std::string& phone, const std::string& address, Clock::time_point now) {
  const std::lock_guard lock(mutex_);
  // Swept only once it has doubled since, so that a flood of new addresses costs each try little.
  if (failures_.size() > sweepAt_) {
    std::erase_if(failures_, [&](const auto& entry) { return entry.second.shutUntil + longestWait < now; });
    sweepAt_ = std::max(forgetBeyond, 2 * failures_.size());
  }
  Failures& number = of(phoneKey(phone), now);
  Failures& client = of(address, now);
  // The address is shared by everything on the machine, so its failures shut only a number that has had
  // more than its free ones: an owner with a typo or two is never turned away for another's guesses.
  const bool paced = waitAfter(number.count) > std::chrono::seconds::zero();
  Try counted{.may = now >= number.shutUntil && (!paced || now >= client.shutUntil),
              .numberShutBefore = number.shutUntil,
              .clientShutBefore = client.shutUntil};
  // One that is turned away learns nothing, so it costs nothing: an owner who retries while a number is
  // shut keeps it shut no longer.
  if (!counted.may) return counted;
  for (Failures* failures : {&number, &client}) {
    ++failures->count;
    failures->shutUntil = std::max(failures->shutUntil, now + waitAfter(failures->count));
  }
  counted.numberShutAfter = number.shutUntil;
  counted.clientShutAfter = client.shutUntil;
  return counted;
}

void Pacing::takeBack(const std::string& key, Clock::time_point shutBefore, Clock::time_point shutAfter) {
  const auto failures = failures_.find(key);
  if (failures == failures_.end() || failures->second.count == 0) return;
  --failures->second.count;
  if (failures->second.shutUntil == shutAfter) failures->second.shutUntil = shutBefore;
}

void Pacing::succeeded(const std::string& phone, const std::string& address, const Try& admitted) {
  const std::lock_guard lock(mutex_);
  failures_.erase(phoneKey(phone));
  // The address keeps what its failures earned, so that a client can't clear them by logging in to an
  // account of its own; only the wait that this try added is taken back, or the owner's next check, which
  // follows at once, would be turned away. A failure counted since keeps its own.
  takeBack(address, admitted.clientShutBefore, admitted.clientShutAfter);
}

void Pacing::unchecked(const std::string& phone, const std::string& address, const Try& admitted) {
  const std::lock_guard lock(mutex_);
  takeBack(phoneKey(phone), admitted.numberShutBefore, admitted.numberShutAfter);
  takeBack(address, admitted.clientShutBefore, admitted.clientShutAfter);
}

}  // namespace kolvash::server
