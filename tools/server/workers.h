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
/// and a slow connection is ended to make room; when even the queue is full it is turned away at once.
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

  private:
    Workers* workers_;
  };

private:
  void work();
  void serveOne(const std::function<void()>& serve);
  static void giveBackStack();
  /// With the lock held: tells the connections how many wait for a thread.
  void countWaiting();

  static thread_local Workers* current;

  Connections& connections_;
  const std::size_t count_;
  std::mutex mutex_;
  std::condition_variable waiting_;
  std::deque<std::function<void()>> queue_;
  std::size_t busy_ = 0;
  std::size_t aside_ = 0;
  std::atomic<std::size_t> waitingForThread_ = 0;
  bool stopping_ = false;
  std::vector<std::thread> threads_;
};

}  // namespace kolvash::server
