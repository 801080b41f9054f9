// Turns at work that is slow and takes much memory: a few at once, and a short queue for the rest.
#pragma once

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <utility>

namespace kolvash::server {

class Turns {
public:
  /// At most `atOnce` hold a turn, at most `waiting` more wait for one, and none waits longer than
  /// `patience`.
  Turns(int atOnce, int waiting, std::chrono::milliseconds patience)
      : atOnce_(atOnce), waiting_(waiting), patience_(patience) {}

  /// Held while it lives.
  class Turn {
  public:
    explicit Turn(Turns& turns) : turns_(&turns) {}
    Turn(Turn&& other) noexcept : turns_(std::exchange(other.turns_, nullptr)) {}
    Turn(const Turn&) = delete;
    ~Turn() {
      if (turns_) turns_->release();
    }

  private:
    Turns* turns_;
  };

  /// None when the queue is full or no turn came in time.
  std::optional<Turn> take();

private:
  void release();

  const int atOnce_;
  const int waiting_;
  const std::chrono::milliseconds patience_;
  std::mutex mutex_;
  std::condition_variable freed_;
  int holding_ = 0;
  int queued_ = 0;
};

inline std::optional<Turns::Turn> Turns::take() {
  std::unique_lock lock(mutex_);
  if (holding_ >= atOnce_) {
    if (queued_ >= waiting_) return std::nullopt;
    ++queued_;
    const bool came = freed_.wait_for(lock, patience_, [&] { return holding_ < atOnce_; });
    --queued_;
    if (!came) return std::nullopt;
  }
  ++holding_;
  return Turn(*this);
}

inline void Turns::release() {
  {
    const std::lock_guard lock(mutex_);
    --holding_;
  }
  freed_.notify_one();
}

}  // namespace kolvash::server
