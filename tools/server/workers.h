// The threads that serve the connections.
#pragma once

#include <httplib.h>

#include <atomic>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

#include "server/connections.h"

namespace kolvash::server {

/// A fixed number of threads that serve the connections. When all are busy a new connection waits for one,
/// the newest first, and a slow connection is ended to make room; when even the queue is full, the one that
/// has waited longest is turned away.
class Workers : public httplib::TaskQueue {
public:
  Workers(std::size_t count, Connections& connections);
  ~Workers() override;

  void enqueue(std::function<void()> serve) override;
  void shutdown() override;

  /// While one lives, the thread that made it waits on slow work of its own and isn't counted among the
  /// busy ones: another thread takes its place, so that such work holds up no other connection. Off the
  /// workers' threads it does nothing.
  class Aside {
  public:
    Aside();
    ~Aside();
    Aside(const Aside&) = delete;
    /// Comes back to be counted among the busy threads again, or, when it has only to finish off its
    /// connection, not.
    void back(bool busy);

  private:
    Workers* workers_;
  };

private:
  void work();
  void serveOne(const std::function<void()>& serve);
  static void giveBackStack();
  /// With the lock held: counts those that wait for a thread, and says whether the connections are to be
  /// told that the count changed, which is done without the lock.
  bool countWaiting();

  static thread_local Workers* current;
  /// Set on a thread whose connection is no longer counted among the busy ones.
  static thread_local bool uncounted;

  Connections& connections_;
  const std::size_t count_;
  std::mutex mutex_;
  std::condition_variable waiting_;
  std::deque<std::function<void()>> queue_;
  std::size_t busy_ = 0;
  std::size_t aside_ = 0;
  /// Threads that are being started, and not yet among `threads_`.
  std::size_t starting_ = 0;
  std::atomic<std::size_t> waitingForThread_ = 0;
  bool stopping_ = false;
  std::vector<std::thread> threads_;
};

}  // namespace kolvash::server
