#include "server/connections.h"

#include <arpa/inet.h>
#include <openssl/bio.h>
#include <openssl/ssl.h>
#include <poll.h>
#include <pthread.h>
#include <sys/mman.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <utility>

#include "server/refusal.h"
#include "server/workers.h"

namespace kolvash::server {
namespace {

std::string peerOf(int socket) {
  sockaddr_in peer{};
  socklen_t size = sizeof peer;
  char text[INET_ADDRSTRLEN] = "";
  if (getpeername(socket, reinterpret_cast<sockaddr*>(&peer), &size) != 0 || peer.sin_family != AF_INET ||
      !inet_ntop(AF_INET, &peer.sin_addr, text, sizeof text)) {
    return "?";
  }
  return text;
}

/// What a connection may still read: without a limit through its handshake, then as much as its head may
/// take, and again without a limit once the head has been read. The bytes it counts are those on the wire,
/// which are a little more than the text they carry.
struct ReadingLimit {
  bool counting = false;
  bool headDone = false;
  std::size_t left = 0;
  std::string address;
  /// What its handshake waits on for the client's next bytes.
  Connections* owner = nullptr;
  const SSL* tls = nullptr;

  bool handshaking() const { return owner && !counting && !headDone; }
};

// A filter over the socket, below the encryption: it passes everything through and stops reading once the
// limit is spent, which the encryption takes for the end of the connection.
const int limitedReadingType = BIO_get_new_index() | BIO_TYPE_FILTER;

BIO_METHOD* limitedReading() {
  static BIO_METHOD* const method = [] {
    BIO_METHOD* made = BIO_meth_new(limitedReadingType, "kolvash-reading-limit");
    BIO_meth_set_create(made, [](BIO* bio) {
      BIO_set_data(bio, new ReadingLimit);
      BIO_set_init(bio, 1);
      return 1;
    });
    BIO_meth_set_destroy(made, [](BIO* bio) {
      delete static_cast<ReadingLimit*>(BIO_get_data(bio));
      BIO_set_data(bio, nullptr);
      return 1;
    });
    BIO_meth_set_read_ex(made, [](BIO* bio, char* into, std::size_t size, std::size_t* read) {
      auto& limit = *static_cast<ReadingLimit*>(BIO_get_data(bio));
      BIO_clear_retry_flags(bio);
      *read = 0;
      if (limit.counting && limit.left == 0) {
        // Nothing may be thrown through the encryption's own code.
        try {
          if (!limit.headDone)
            logRefusal("stopped reading a request from {}: its head is too long", limit.address);
        } catch (...) {
        }
        limit.headDone = true;
        return 0;
      }
      const std::size_t wanted = limit.counting ? std::min(size, limit.left) : size;
      int ok = BIO_read_ex(BIO_next(bio), into, wanted, read);
      // In its handshake the connection waits for the client here, where its thread can stand aside, and not
      // in the library's own wait, which would hold the thread.
      while (!ok && BIO_should_retry(BIO_next(bio)) && limit.handshaking()) {
        bool more = false;
        // Nothing may be thrown through the encryption's own code.
        try {
          more = limit.owner->awaitClient(limit.tls);
        } catch (...) {
        }
        ok = BIO_read_ex(BIO_next(bio), into, wanted, read);
        if (!more) break;
      }
      BIO_copy_next_retry(bio);
      if (limit.counting) limit.left -= *read;
      return ok;
    });
    BIO_meth_set_write_ex(made, [](BIO* bio, const char* from, std::size_t size, std::size_t* written) {
      BIO_clear_retry_flags(bio);
      const int ok = BIO_write_ex(BIO_next(bio), from, size, written);
      BIO_copy_next_retry(bio);
      return ok;
    });
    BIO_meth_set_ctrl(made, [](BIO* bio, int command, long number, void* pointer) -> long {
      return BIO_next(bio) ? BIO_ctrl(BIO_next(bio), command, number, pointer) : 0;
    });
    return made;
  }();
  return method;
}

ReadingLimit* readingLimitOf(const SSL* tls) {
  BIO* reading = SSL_get_rbio(tls);
  if (!reading || BIO_method_type(reading) != limitedReadingType) return nullptr;
  return static_cast<ReadingLimit*>(BIO_get_data(reading));
}

}  // namespace

thread_local bool Connections::refusing = false;
thread_local const SSL* Connections::served = nullptr;

Connections::Connections(std::chrono::milliseconds limit, long perAddress, std::size_t headBytes)
    : limit_(limit),
      perAddress_(perAddress),
      // A record of the encryption carries at most 16 KB, and 256 bytes of its own around them.
      headReading_(headBytes + 16 * 1024 + 256),
      watchman_([this] { cutOffLateOnes(); }) {}

Connections::~Connections() {
  {
    const std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  changed_.notify_all();
  watchman_.join();
}

// Each connection is one TLS session: its handshake begins before the client has sent a byte, and the
// session is freed before its socket is closed, so a socket number is never mistaken for a later one.
int Connections::ownIndex() {
  static const int index = SSL_get_ex_new_index(0, nullptr, nullptr, nullptr, &Connections::onFree);
  return index;
}

void Connections::watch(SSL_CTX* tls) {
  ownIndex();
  SSL_CTX_set_app_data(tls, this);
  SSL_CTX_set_info_callback(tls, &Connections::onHandshake);
}

void Connections::onHandshake(const SSL* tls, int where, int) {
  auto* connections = static_cast<Connections*>(SSL_CTX_get_app_data(SSL_get_SSL_CTX(tls)));
  if (!connections) return;
  // Called from within the encryption's own code, through which nothing may be thrown.
  try {
    connections->handshaking(tls, where);
  } catch (...) {
    ::shutdown(SSL_get_fd(tls), SHUT_RDWR);
  }
}

void Connections::handshaking(const SSL* tls, int where) {
  if (where & SSL_CB_HANDSHAKE_START) {
    served = tls;
    if (!refusing) countReading(tls, this);
    opened(tls);
  }
  // One that is turned away goes no further.
  if (refusing) return;
  if ((where & SSL_CB_ACCEPT_LOOP) == SSL_CB_ACCEPT_LOOP && SSL_get_state(tls) == TLS_ST_SR_CLNT_HELLO) {
    reached(tls, Stage::handshaking);
  }
  if (where & SSL_CB_HANDSHAKE_DONE) {
    limitHead(tls);
    reached(tls, Stage::reading);
  }
}

// Called again for each later exchange of the encryption's own, such as a new key.
void Connections::countReading(const SSL* tls, Connections* owner) {
  if (readingLimitOf(tls)) return;
  auto* own = const_cast<SSL*>(tls);
  BIO* socket = SSL_get_rbio(own);
  BIO* limited = BIO_new(limitedReading());
  if (!socket || !limited) {
    BIO_free(limited);
    return;
  }
  auto& limit = *static_cast<ReadingLimit*>(BIO_get_data(limited));
  limit.owner = owner;
  limit.tls = tls;
  // The socket stays the connection's way out, and goes on under the filter.
  BIO_up_ref(socket);
  BIO_push(limited, socket);
  SSL_set0_rbio(own, limited);
}

void Connections::limitHead(const SSL* tls) {
  ReadingLimit* limit = readingLimitOf(tls);
  if (!limit || limit->counting || limit->headDone) return;
  limit->counting = true;
  limit->left = headReading_;
  const auto lock = locked();
  if (const auto connection = open_.find(tls); connection != open_.end())
    limit->address = connection->second.address;
}

void Connections::headRead(const SSL* tls) {
  if (ReadingLimit* limit = readingLimitOf(tls); limit && limit->counting) {
    limit->counting = false;
    limit->headDone = true;
  }
}

void Connections::onFree(void* tls, void* owner, CRYPTO_EX_DATA*, int, long, void*) {
  if (served == tls) served = nullptr;
  if (owner) static_cast<Connections*>(owner)->closed(tls);
}

void Connections::opened(const SSL* tls) {
  const int socket = SSL_get_fd(tls);
  // Without the lock, so that turning connections away keeps up with their coming.
  if (refusing) {
    logRefusal("turned away a connection from {}: too many are open", peerOf(socket));
    ::shutdown(socket, SHUT_RDWR);
    return;
  }
  const auto lock = locked();
  if (open_.contains(tls)) return;
  Open connection{tls, socket, peerOf(socket), Clock::now()};
  std::vector<Open*> same;
  for (auto& [key, other] : open_) {
    if (!other.ended && other.address == connection.address) same.push_back(&other);
  }
  if (static_cast<long>(same.size()) >= perAddress_) {
    if (Open* victim = leastFar(same)) end(*victim, "its address opened too many connections");
  }
  SSL_set_ex_data(const_cast<SSL*>(tls), ownIndex(), this);
  // While any are open the watchman looks often enough by itself, and a new one is the last to be late.
  if (open_.empty()) changed_.notify_all();
  open_.emplace(tls, std::move(connection));
}

// Called while the library holds its own lock over the encryption, which every new connection waits for, so
// this takes only a lock of its own; the connection is forgotten the next time the connections are looked at,
// before a new one could be taken for it.
void Connections::closed(const void* tls) {
  const std::lock_guard lock(closedMutex_);
  closed_.push_back(tls);
}

std::unique_lock<std::mutex> Connections::locked() {
  std::unique_lock lock(mutex_);
  forgetClosed();
  return lock;
}

void Connections::forgetClosed() {
  std::vector<const void*> gone;
  {
    const std::lock_guard lock(closedMutex_);
    gone.swap(closed_);
  }
  for (const void* tls : gone) open_.erase(tls);
}

void Connections::answering(const SSL* tls) { reached(tls, Stage::answering); }

// A client that never reads its answer could otherwise hold a thread until its time is up.
void Connections::answered(const SSL* tls) {
  const auto lock = locked();
  if (const auto connection = open_.find(tls); connection != open_.end()) {
    connection->second.stage = Stage::replying;
    connection->second.since = Clock::now();
  }
}

void Connections::reached(const SSL* tls, Stage stage) {
  const auto lock = locked();
  if (const auto connection = open_.find(tls);
      connection != open_.end() && connection->second.stage < stage) {
    connection->second.stage = stage;
    connection->second.since = Clock::now();
  }
}

Connections::Open* Connections::leastFar(const std::vector<Open*>& candidates) {
  Open* chosen = nullptr;
  for (Open* candidate : candidates) {
    if (candidate->stage == Stage::answering) continue;
    if (!chosen ||
        std::pair(candidate->stage, candidate->opened) < std::pair(chosen->stage, chosen->opened)) {
      chosen = candidate;
    }
  }
  return chosen;
}

bool Connections::awaitClient(const SSL* tls) {
  int socket = -1;
  auto until = Clock::now();
  {
    const auto lock = locked();
    const auto connection = open_.find(tls);
    if (connection == open_.end() || connection->second.ended) return false;
    // Room is always kept for one more: when too many wait, the one that has come least far, the oldest of
    // those, is ended.
    if (aside_ >= handshakesAside) {
      std::vector<Open*> waiting;
      for (auto& [key, other] : open_) {
        if (other.aside && !other.ended) waiting.push_back(&other);
      }
      if (Open* victim = leastFar(waiting)) end(*victim, "too many connections waited for their handshakes");
    }
    connection->second.aside = true;
    ++aside_;
    socket = connection->second.socket;
    // The system gives a new connection a second to send its first bytes before it is taken, so one that
    // has sent nothing yet has had its time.
    const auto silence = connection->second.stage == Stage::silent ? firstBytesSilence : handshakeSilence;
    until = std::min(until + silence, connection->second.opened + limit_);
  }
  Workers::Aside aside;
  int ready = 0;
  pollfd readable{.fd = socket, .events = POLLIN, .revents = 0};
  do {
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(until - Clock::now());
    ready = poll(&readable, 1, static_cast<int>(std::max<std::chrono::milliseconds::rep>(left.count(), 0)));
  } while (ready < 0 && errno == EINTR);
  bool goesOn = false;
  {
    const auto lock = locked();
    const auto connection = open_.find(tls);
    if (connection == open_.end()) return false;
    connection->second.aside = false;
    --aside_;
    if (ready <= 0 && !connection->second.ended)
      end(connection->second, "it sent nothing more in its handshake");
    goesOn = !connection->second.ended;
  }
  // One that has been ended only closes, which holds up no other connection.
  aside.back(goesOn);
  return goesOn;
}

void Connections::end(Open& connection, const char* why) {
  connection.ended = true;
  if (!shutDown(connection)) return;
  logRefusal("ended a connection from {}: {}", connection.address, why);
}

// A connection that has closed since the lock was taken may have left its socket's number to a new one, so
// such is left alone; one that closes meanwhile waits, since it is counted as closed before its socket is.
bool Connections::shutDown(const Open& connection) {
  const std::lock_guard lock(closedMutex_);
  if (std::find(closed_.begin(), closed_.end(), connection.tls) != closed_.end()) return false;
  ::shutdown(connection.socket, SHUT_RDWR);
  return true;
}

void Connections::waitFor(const std::atomic<std::size_t>* waiting) {
  const auto lock = locked();
  waiting_ = waiting;
}

// Without the lock, which would hold up the taking of new connections. The watchman may miss this while it
// looks, so it never waits longer than a connection takes to become slow.
void Connections::waitingChanged() { changed_.notify_all(); }

// A connection that moves on is never ended for others: only one that lingers where it is makes room. One
// whose handshake waits for the client holds no thread, and one in its handshake that holds one is being
// worked on, so neither is ended here.
Connections::Clock::time_point Connections::makeRoom(Clock::time_point now) {
  std::size_t wanted = waiting_ ? waiting_->load() : 0;
  std::vector<Open*> slow;
  auto next = Clock::time_point::max();
  for (auto& [key, connection] : open_) {
    // One already ended gives its thread back in a moment.
    if (connection.ended) {
      wanted -= std::min<std::size_t>(wanted, 1);
    } else if ((connection.stage == Stage::reading || connection.stage == Stage::replying) &&
               !connection.aside) {
      const auto slowFrom = connection.since + stalled;
      if (slowFrom <= now) {
        slow.push_back(&connection);
      } else {
        next = std::min(next, slowFrom);
      }
    }
  }
  for (; wanted > 0; --wanted) {
    Open* victim = leastFar(slow);
    if (!victim) return next;
    end(*victim, "every thread was busy");
    std::erase(slow, victim);
  }
  return Clock::time_point::max();
}

void Connections::endAll() {
  const auto lock = locked();
  for (auto& [key, connection] : open_) shutDown(connection);
}

// The library's own work on the connection has been cut short, and with it the freeing of the session and the
// closing of its socket.
void Connections::endServed(const char* what) {
  const SSL* tls = std::exchange(served, nullptr);
  const char* address = "?";
  {
    const auto lock = locked();
    // One that isn't open any more has been freed already.
    if (const auto connection = open_.find(tls); connection != open_.end()) {
      address = connection->second.address.c_str();
      connection->second.ended = true;
    } else {
      tls = nullptr;
    }
  }
  try {
    logRefusal("ended a connection from {}: {}", address, what);
  } catch (...) {
  }
  if (!tls) return;
  const int socket = SSL_get_fd(tls);
  SSL_free(const_cast<SSL*>(tls));
  if (socket >= 0) {
    ::shutdown(socket, SHUT_RDWR);
    ::close(socket);
  }
}

void Connections::cutOffLateOnes() {
  auto lock = locked();
  while (!stopping_) {
    forgetClosed();
    const auto now = Clock::now();
    auto next = Clock::time_point::max();
    for (auto& [key, connection] : open_) {
      if (connection.ended) continue;
      const auto due = connection.opened + limit_;
      if (due <= now) {
        end(connection, "it took too long");
      } else {
        next = std::min(next, due);
      }
    }
    next = std::min(next, makeRoom(now));
    if (!open_.empty()) next = std::min(next, now + lookEvery);
    if (next == Clock::time_point::max()) {
      changed_.wait(lock);
    } else {
      changed_.wait_until(lock, next);
    }
  }
}

thread_local Workers* Workers::current = nullptr;
thread_local bool Workers::uncounted = false;

Workers::Workers(std::size_t count, Connections& connections) : connections_(connections), count_(count) {
  connections_.waitFor(&waitingForThread_);
  for (std::size_t i = 0; i < count; ++i) threads_.emplace_back([this] { work(); });
}

Workers::~Workers() { connections_.waitFor(nullptr); }

bool Workers::countWaiting() {
  const std::size_t free = busy_ < count_ ? count_ - busy_ : 0;
  const std::size_t waiting = queue_.size() > free ? queue_.size() - free : 0;
  return waitingForThread_.exchange(waiting) != waiting;
}

// Room is always kept for the newest: when the queue is full, the one that has waited longest is turned
// away instead, and the newest is served first, so that under a flood a client that has just come is
// answered, and nobody waits long for a thread.
void Workers::enqueue(std::function<void()> serve) {
  std::unique_lock lock(mutex_);
  std::function<void()> refused;
  if (queue_.size() >= count_) {
    refused = std::move(queue_.front());
    queue_.pop_front();
  }
  queue_.push_back(std::move(serve));
  const bool changed = countWaiting();
  lock.unlock();
  waiting_.notify_one();
  if (changed) connections_.waitingChanged();
  if (refused) {
    Connections::refusing = true;
    serveOne(refused);
    Connections::refusing = false;
  }
}

// Whatever one connection runs into ends that connection alone.
void Workers::serveOne(const std::function<void()>& serve) {
  try {
    serve();
  } catch (const std::exception& error) {
    connections_.endServed(error.what());
  } catch (...) {
    connections_.endServed("an unknown error");
  }
}

void Workers::shutdown() {
  {
    const std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  waiting_.notify_all();
  connections_.endAll();
  // No thread is added once it is stopping, but one may still be on its way.
  for (std::unique_lock lock(mutex_); starting_ > 0;) {
    lock.unlock();
    std::this_thread::yield();
    lock.lock();
  }
  for (auto& thread : threads_) thread.join();
}

// The library reads a long header with a pattern that goes one call deeper for each of its letters, so that
// one request can leave a couple of megabytes on a thread's stack. They are given back once the connection
// has been served, so that the threads together hold no more than what they are doing needs.
void Workers::giveBackStack() {
  pthread_attr_t attributes;
  if (pthread_getattr_np(pthread_self(), &attributes) != 0) return;
  void* low = nullptr;
  std::size_t size = 0;
  pthread_attr_getstack(&attributes, &low, &size);
  pthread_attr_destroy(&attributes);
  const long page = sysconf(_SC_PAGESIZE);
  char here;
  const auto from = reinterpret_cast<std::uintptr_t>(low) + page;
  const auto to =
      (reinterpret_cast<std::uintptr_t>(&here) - 64 * 1024) & ~static_cast<std::uintptr_t>(page - 1);
  if (to > from) madvise(reinterpret_cast<void*>(from), to - from, MADV_DONTNEED);
}

void Workers::work() {
  current = this;
  std::unique_lock lock(mutex_);
  for (;;) {
    waiting_.wait(lock, [&] { return stopping_ || (!queue_.empty() && busy_ < count_); });
    if (queue_.empty()) return;
    auto serve = std::move(queue_.back());
    queue_.pop_back();
    ++busy_;
    const bool began = countWaiting();
    lock.unlock();
    if (began) connections_.waitingChanged();
    serveOne(serve);
    giveBackStack();
    lock.lock();
    if (!uncounted) --busy_;
    uncounted = false;
    if (countWaiting()) {
      lock.unlock();
      connections_.waitingChanged();
      lock.lock();
    }
    // Only a connection that waits needs another thread woken.
    if (!queue_.empty()) waiting_.notify_one();
  }
}

// Nothing slow is done with the lock held, which every connection takes.
Workers::Aside::Aside() : workers_(current) {
  if (!workers_) return;
  std::unique_lock lock(workers_->mutex_);
  --workers_->busy_;
  ++workers_->aside_;
  const bool changed = workers_->countWaiting();
  // Enough threads for as many busy ones as ever, beside those that stand aside.
  const bool more = !workers_->stopping_ &&
                    workers_->threads_.size() + workers_->starting_ < workers_->count_ + workers_->aside_;
  workers_->starting_ += more;
  const bool wake = !workers_->queue_.empty();
  lock.unlock();
  if (wake) workers_->waiting_.notify_one();
  if (changed) workers_->connections_.waitingChanged();
  if (!more) return;
  std::thread started;
  try {
    started = std::thread([workers = workers_] { workers->work(); });
  } catch (const std::system_error&) {
    // Out of threads or memory for them: those that there are take the connections in turn.
  }
  lock.lock();
  --workers_->starting_;
  if (started.joinable()) workers_->threads_.push_back(std::move(started));
}

void Workers::Aside::back(bool busy) {
  Workers* const workers = std::exchange(workers_, nullptr);
  if (!workers) return;
  std::unique_lock lock(workers->mutex_);
  if (busy) {
    ++workers->busy_;
  } else {
    uncounted = true;
  }
  --workers->aside_;
  const bool changed = workers->countWaiting();
  // A thread for a connection that waits, if this one took the last place.
  const bool wake = !workers->queue_.empty() && workers->busy_ < workers->count_;
  lock.unlock();
  if (wake) workers->waiting_.notify_one();
  if (changed) workers->connections_.waitingChanged();
}

Workers::Aside::~Aside() { back(true); }

}  // namespace kolvash::server
