// Keeps the open connections to their time limit, and each client address to its share of them.
#pragma once

#include <atomic>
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

  /// A connection reads at most `headBytes` of its request's head, and one record of what follows it.
  Connections(std::chrono::milliseconds limit, long perAddress, std::size_t headBytes);
  ~Connections();

  /// Watches the handshakes and the ends of every connection of `tls`.
  void watch(ssl_ctx_st* tls);
  /// The head of the connection's request has been read, so its body may follow.
  static void headRead(const ssl_st* tls);
  /// The connection's request has been read whole and is being answered.
  void answering(const ssl_st* tls);
  /// Its answer is ready and goes out to the client.
  void answered(const ssl_st* tls);
  /// A connection that has stayed this long where it is, sending its request or taking in its answer, is a
  /// slow one, which is ended when others wait for a thread. The watchman looks at least this often.
  static constexpr std::chrono::milliseconds stalled{500}, lookEvery{100};
  /// At most this many connections wait for the client's next bytes in their handshakes, their threads
  /// standing aside meanwhile, and none waits longer than `handshakeSilence`, or `firstBytesSilence` for
  /// its first bytes.
  static constexpr std::size_t handshakesAside = 256;
  static constexpr std::chrono::seconds handshakeSilence{1};
  static constexpr std::chrono::milliseconds firstBytesSilence{250};
  /// On the thread that serves the connection, whose handshake waits for the client: waits, aside from the
  /// serving threads, until the client has sent more. False when the connection has been ended instead.
  bool awaitClient(const ssl_st* tls);
  /// `waiting` counts the connections that wait for a thread, and changes only when this is told.
  void waitFor(const std::atomic<std::size_t>* waiting);
  /// The count of those that wait for a thread has changed.
  void waitingChanged();
  /// Without a word: the server is stopping.
  void endAll();
  /// Ends the connection that this thread serves, which has run into `what`: its answer is given up, and the
  /// server goes on with the others.
  void endServed(const char* what);

  /// Set on the thread that serves a connection which is to be turned away at once.
  static thread_local bool refusing;

private:
  /// How far a connection has come, in the order in which they are ended to make room: one that has sent
  /// nothing yet goes first, and one whose answer is being worked out only when its time is up, so that
  /// connections opened one after another cut off no answer.
  enum class Stage { silent, handshaking, reading, replying, answering };

  struct Open {
    const void* tls;
    int socket;
    std::string address;
    Clock::time_point opened;
    Stage stage = Stage::silent;
    /// When it reached its stage.
    Clock::time_point since = opened;
    bool ended = false;
    /// Its handshake waits for the client, and holds none of the serving threads.
    bool aside = false;
  };

  static void onHandshake(const ssl_st* tls, int where, int);
  void handshaking(const ssl_st* tls, int where);
  /// Puts a count of the bytes it reads under the connection, to which its head is held once the handshake
  /// is done.
  static void countReading(const ssl_st* tls, Connections* owner);
  void limitHead(const ssl_st* tls);
  static int ownIndex();
  static void onFree(void* tls, void* owner, crypto_ex_data_st*, int, long, void*);

  void opened(const ssl_st* tls);
  void closed(const void* tls);
  /// Holds the lock over the open connections, which are as they are now.
  std::unique_lock<std::mutex> locked();
  /// With the lock held.
  void forgetClosed();
  void reached(const ssl_st* tls, Stage stage);
  /// The one of `candidates` to end for a new connection: none when all are being answered.
  static Open* leastFar(const std::vector<Open*>& candidates);
  /// With the lock held.
  void end(Open& connection, const char* why);
  /// With the lock held: ends its socket unless it has closed. Says whether it did.
  bool shutDown(const Open& connection);
  /// With the lock held: ends slow connections for those that wait for a thread, and says when to look again.
  Clock::time_point makeRoom(Clock::time_point now);
  void cutOffLateOnes();

  const std::chrono::milliseconds limit_;
  const long perAddress_;
  const std::size_t headReading_;
  std::mutex mutex_;
  std::condition_variable changed_;
  std::map<const void*, Open> open_;
  std::mutex closedMutex_;
  /// Of `open_`, those that have ended since it was last looked at.
  std::vector<const void*> closed_;
  /// Those of `open_` that wait aside in their handshakes.
  std::size_t aside_ = 0;
  const std::atomic<std::size_t>* waiting_ = nullptr;
  bool stopping_ = false;
  std::thread watchman_;
  /// The connection that the thread is serving, from the start of its handshake until it is freed.
  static thread_local const ssl_st* served;
};

}  // namespace kolvash::server
