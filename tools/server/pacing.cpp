#include "server/pacing.h"

#include <algorithm>
#include <functional>

namespace kolvash::server {
namespace {

constexpr std::size_t forgetBeyond = 10'000;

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

bool Pacing::mayCheck(const std::string& phone, const std::string& address, Clock::time_point now) {
  const std::lock_guard lock(mutex_);
  if (failures_.size() > forgetBeyond) {
    std::erase_if(failures_, [&](const auto& entry) { return entry.second.shutUntil + longestWait < now; });
  }
  Failures& number = of(phoneKey(phone), now);
  Failures& client = of(address, now);
  const bool may = now >= number.shutUntil && now >= client.shutUntil;
  for (Failures* failures : {&number, &client}) {
    ++failures->count;
    failures->shutUntil = std::max(failures->shutUntil, now + waitAfter(failures->count));
  }
  return may;
}

void Pacing::succeeded(const std::string& phone, const std::string& address) {
  const std::lock_guard lock(mutex_);
  failures_.erase(phoneKey(phone));
  // The address keeps its wait, so that a client can't clear it by logging in to an account of its own.
  if (const auto client = failures_.find(address); client != failures_.end() && client->second.count > 0) {
    --client->second.count;
  }
}

}  // namespace kolvash::server
