// Keeps the open connections to their time limit, and each client address to its share of them.
#pragma once

#include <chrono>
#include <condition_variable>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

struct crypto_ex_data_st;
struct ssl_ctx_st;
struct ssl_st;

namespace kolvash::server {

class Connections {
public:
  using Clock = std::chrono::steady_clock;

  Connections(std::chrono::milliseconds limit, long perAddress);
  ~Connections();

  /// Watches the handshakes and the ends of every connection of `tls`.
  void watch(ssl_ctx_st* tls);
  /// Ends the oldest connection, to make room for a new one.
  void endOldest();
  /// Without a word: the server is stopping.
  void endAll();

  /// Set on the thread that serves a connection which is to be turned away at once.
  static thread_local bool refusing;

private:
  struct Open {
    int socket;
    std::string address;
    Clock::time_point opened;
    bool ended = false;
  };

  static void onHandshake(const ssl_st* tls, int where, int);
  static int ownIndex();
  static void onFree(void* tls, void* owner, crypto_ex_data_st*, int, long, void*);

  void opened(const ssl_st* tls);
  void closed(const void* tls);
  /// With the lock held.
  void end(Open& connection, const char* why);
  void cutOffLateOnes();

  const std::chrono::milliseconds limit_;
  const long perAddress_;
  std::mutex mutex_;
  std::condition_variable changed_;
  std::map<const void*, Open> open_;
  bool stopping_ = false;
  std::thread watchman_;
};

}  // namespace kolvash::server
