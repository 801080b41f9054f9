#include "server/connections.h"

#include <arpa/inet.h>
#include <openssl/bio.h>
#include <openssl/ssl.h>
#include <pthread.h>
#include <sys/mman.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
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
      const int ok =
          BIO_read_ex(BIO_next(bio), into, limit.counting ? std::min(size, limit.left) : size, read);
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
    countReading(tls);
    opened(tls);
  }
  if ((where & SSL_CB_ACCEPT_LOOP) == SSL_CB_ACCEPT_LOOP && SSL_get_state(tls) == TLS_ST_SR_CLNT_HELLO) {
    reached(tls, Stage::handshaking);
  }
  if (where & SSL_CB_HANDSHAKE_DONE) {
    limitHead(tls);
    reached(tls, Stage::reading);
  }
}

// Called again for each later exchange of the encryption's own, such as a new key.
void Connections::countReading(const SSL* tls) {
  if (readingLimitOf(tls)) return;
  auto* own = const_cast<SSL*>(tls);
  BIO* socket = SSL_get_rbio(own);
  BIO* limited = BIO_new(limitedReading());
  if (!socket || !limited) {
    BIO_free(limited);
    return;
  }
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
  const std::lock_guard lock(mutex_);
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
  const std::lock_guard lock(mutex_);
  if (open_.contains(tls)) return;
  Open connection{socket, peerOf(socket), Clock::now()};
  if (refusing) {
    logRefusal("turned away a connection from {}: too many are open", connection.address);
    ::shutdown(socket, SHUT_RDWR);
    return;
  }
  std::vector<Open*> same;
  for (auto& [key, other] : open_) {
    if (!other.ended && other.address == connection.address) same.push_back(&other);
  }
  if (static_cast<long>(same.size()) >= perAddress_) {
    if (Open* victim = leastFar(same)) end(*victim, "its address opened too many connections");
  }
  SSL_set_ex_data(const_cast<SSL*>(tls), ownIndex(), this);
  open_.emplace(tls, std::move(connection));
  changed_.notify_all();
}

void Connections::closed(const void* tls) {
  const std::lock_guard lock(mutex_);
  open_.erase(tls);
}

void Connections::answering(const SSL* tls) { reached(tls, Stage::answering); }

// A client that never reads its answer could otherwise hold a thread until its time is up.
void Connections::answered(const SSL* tls) {
  const std::lock_guard lock(mutex_);
  if (const auto connection = open_.find(tls); connection != open_.end()) {
    connection->second.stage = Stage::replying;
    connection->second.since = Clock::now();
  }
}

void Connections::reached(const SSL* tls, Stage stage) {
  const std::lock_guard lock(mutex_);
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

void Connections::end(Open& connection, const char* why) {
  logRefusal("ended a connection from {}: {}", connection.address, why);
  ::shutdown(connection.socket, SHUT_RDWR);
  connection.ended = true;
}

void Connections::waitFor(const std::atomic<std::size_t>* waiting) {
  const std::lock_guard lock(mutex_);
  waiting_ = waiting;
}

void Connections::waitingChanged() {
  const std::lock_guard lock(mutex_);
  changed_.notify_all();
}

// A connection that moves on is never ended for others: under a flood of quick ones the newcomers wait
// their turn, and only one that has sent nothing yet or lingers where it is makes room.
Connections::Clock::time_point Connections::makeRoom(Clock::time_point now) {
  std::size_t wanted = waiting_ ? waiting_->load() : 0;
  std::vector<Open*> slow;
  auto next = Clock::time_point::max();
  for (auto& [key, connection] : open_) {
    // One already ended gives its thread back in a moment.
    if (connection.ended) {
      wanted -= std::min<std::size_t>(wanted, 1);
    } else if (connection.stage != Stage::answering) {
      const auto slowFrom = connection.since + (connection.stage == Stage::silent ? silent : stalled);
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
  const std::lock_guard lock(mutex_);
  for (auto& [key, connection] : open_) ::shutdown(connection.socket, SHUT_RDWR);
}

// The library's own work on the connection has been cut short, and with it the freeing of the session and the
// closing of its socket.
void Connections::endServed(const char* what) {
  const SSL* tls = std::exchange(served, nullptr);
  const char* address = "?";
  {
    const std::lock_guard lock(mutex_);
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
  std::unique_lock lock(mutex_);
  while (!stopping_) {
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
    if (next == Clock::time_point::max()) {
      changed_.wait(lock);
    } else {
      changed_.wait_until(lock, next);
    }
  }
}

thread_local Workers* Workers::current = nullptr;

Workers::Workers(std::size_t count, Connections& connections) : connections_(connections), count_(count) {
  connections_.waitFor(&waitingForThread_);
  for (std::size_t i = 0; i < count; ++i) threads_.emplace_back([this] { work(); });
}

Workers::~Workers() { connections_.waitFor(nullptr); }

void Workers::countWaiting() {
  const std::size_t free = busy_ < count_ ? count_ - busy_ : 0;
  const std::size_t waiting = queue_.size() > free ? queue_.size() - free : 0;
  if (waitingForThread_.exchange(waiting) != waiting) connections_.waitingChanged();
}

void Workers::enqueue(std::function<void()> serve) {
  std::unique_lock lock(mutex_);
  if (queue_.size() >= count_) {
    lock.unlock();
    Connections::refusing = true;
    serveOne(serve);
    Connections::refusing = false;
    return;
  }
  queue_.push_back(std::move(serve));
  countWaiting();
  waiting_.notify_one();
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
  // No thread is added once it is stopping.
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
    auto serve = std::move(queue_.front());
    queue_.pop_front();
    ++busy_;
    countWaiting();
    lock.unlock();
    serveOne(serve);
    giveBackStack();
    lock.lock();
    --busy_;
    countWaiting();
    waiting_.notify_one();
  }
}

Workers::Aside::Aside() : workers_(current) {
  if (!workers_) return;
  const std::lock_guard lock(workers_->mutex_);
  --workers_->busy_;
  ++workers_->aside_;
  workers_->countWaiting();
  // Enough threads for as many busy ones as ever, beside those that stand aside.
  if (!workers_->stopping_ && workers_->threads_.size() < workers_->count_ + workers_->aside_) {
    workers_->threads_.emplace_back([workers = workers_] { workers->work(); });
  }
  workers_->waiting_.notify_one();
}

Workers::Aside::~Aside() {
  if (!workers_) return;
  const std::lock_guard lock(workers_->mutex_);
  ++workers_->busy_;
  --workers_->aside_;
  workers_->countWaiting();
}

}  // namespace kolvash::server
