// The threads that serve the connections.
#pragma once

#include <httplib.h>

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

#include "server/connections.h"

namespace kolvash::server {

/// A fixed set of threads that serve the connections. When all are busy a new connection ends the
/// oldest open one, and when even the queue is full it is turned away at once.
class Workers : public httplib::TaskQueue {
public:
  Workers(std::size_t count, Connections& connections);

  void enqueue(std::function<void()> serve) override;
  void shutdown() override;

private:
  void work();

  Connections& connections_;
  const std::size_t count_;
  std::mutex mutex_;
  std::condition_variable waiting_;
  std::deque<std::function<void()>> queue_;
  std::size_t busy_ = 0;
  bool stopping_ = false;
  std::vector<std::thread> threads_;
};

}  // namespace kolvash::server
