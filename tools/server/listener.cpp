#include "server/listener.h"

#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/resource.h>

#include <boost/asio/executor_work_guard.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/strand.hpp>
#include <boost/asio/thread_pool.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/ssl.hpp>
#include <csignal>
#include <map>
#include <mutex>
#include <optional>
#include <thread>
#include <utility>
#include <vector>

#include "server/game_server.h"
#include "server/refusal.h"

namespace kolvash::server {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
using tcp = asio::ip::tcp;

// Passwords are hashed, and wait for their turn at it, on the threads that work out the answers, so that
// those serving the connections never wait. Beside as many as may hash or wait, some are left for every other
// answer.
static_assert(Listener::answeringThreads >= GameServer::hashesAtOnce + GameServer::hashesWaiting + 8);

namespace {

std::string_view viewOf(beast::string_view text) { return {text.data(), text.size()}; }

int hexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

/// A name or a value of a form: `+` is a blank and `%` with two hexadecimal figures a byte.
std::string decoded(std::string_view text) {
  std::string plain;
  plain.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '+') {
      plain += ' ';
    } else if (text[i] == '%' && i + 2 < text.size() && hexValue(text[i + 1]) >= 0 &&
               hexValue(text[i + 2]) >= 0) {
      plain += static_cast<char>(hexValue(text[i + 1]) * 16 + hexValue(text[i + 2]));
      i += 2;
    } else {
      plain += text[i];
    }
  }
  return plain;
}

/// None when it has more fields than a form may, which is found before any more of it is decoded.
std::optional<FormFields> parseForm(std::string_view body) {
  FormFields fields;
  for (std::size_t start = 0; start < body.size();) {
    const std::size_t end = std::min(body.find('&', start), body.size());
    const std::string_view pair = body.substr(start, end - start);
    start = end + 1;
    const std::size_t equals = pair.find('=');
    if (equals == pair.npos) continue;
    if (fields.size() == Listener::formFields) return std::nullopt;
    fields.emplace_back(decoded(pair.substr(0, equals)), decoded(pair.substr(equals + 1)));
  }
  return fields;
}

struct Refusal {
  http::status status;
  std::string why;
};

/// Digits only, and no more than a request may carry.
std::optional<std::size_t> plainLength(std::string_view length) {
  std::size_t value = 0;
  for (const char digit : length) {
    if (digit < '0' || digit > '9') return std::nullopt;
    value = value * 10 + static_cast<std::size_t>(digit - '0');
    if (value > Listener::maxRequestBytes) return std::nullopt;
  }
  if (length.empty()) return std::nullopt;
  return value;
}

// The game sends a form of a known length, or asks for something, and nothing more. What the library or the
// HTTP between would act on, and the game never sends, is turned away before a body is read or an answer is
// worked out: a body in chunks or compressed, a range, a doubled length or host. A header that nothing here
// acts on is ignored, a wish for a compressed answer among them, since no answer is ever compressed.
std::optional<Refusal> refusedAtTheDoor(const http::request_header<>& head) {
  const bool post = head.method() == http::verb::post;
  if (!post && head.method() != http::verb::get)
    return Refusal{http::status::bad_request, "it asks for " + shown(viewOf(head.method_string()))};
  if (head.count(http::field::transfer_encoding))
    return Refusal{http::status::length_required, "its body comes in a transfer encoding"};
  if (head.count(http::field::content_encoding))
    return Refusal{http::status::unsupported_media_type, "its body comes compressed"};
  if (head.count(http::field::range) || head.count(http::field::if_range))
    return Refusal{http::status::range_not_satisfiable, "it asks for a range"};
  for (const auto once : {http::field::host, http::field::content_length, http::field::content_type,
                          http::field::expect, http::field::connection}) {
    if (head.count(once) > 1)
      return Refusal{http::status::bad_request, "it repeats " + std::string(viewOf(http::to_string(once)))};
  }
  if (const auto expect = head.find(http::field::expect);
      expect != head.end() && !beast::iequals(expect->value(), "100-continue")) {
    return Refusal{http::status::bad_request, "it expects something unknown"};
  }
  const auto length = head.find(http::field::content_length);
  if (!post) {
    if (length != head.end() && length->value() != "0")
      return Refusal{http::status::bad_request, "it asks with a body"};
    return std::nullopt;
  }
  if (length == head.end()) return Refusal{http::status::length_required, "its body has no length"};
  if (!plainLength(viewOf(length->value())))
    return Refusal{http::status::bad_request, "its length is " + shown(viewOf(length->value()))};
  const beast::string_view type = head[http::field::content_type];
  if (!beast::iequals(type.substr(0, type.find(';')), "application/x-www-form-urlencoded"))
    return Refusal{http::status::unsupported_media_type, "its body is not a form"};
  return std::nullopt;
}

bool isHttpError(const beast::error_code& error) {
  return error.category() == http::make_error_code(http::error::bad_method).category();
}

}  // namespace

struct Listener::Serving {
  Serving(const CertificateFiles& files, int port, Handler handler);
  ~Serving();

  void accept();
  void accepted(const beast::error_code& error, tcp::socket socket);
  /// A connection has opened or closed.
  void opened();
  void closed();
  /// Makes room for a body of `bytes`, by ending those whose bodies began the longest ago, and counts it
  /// until it is given back by the number returned.
  std::uint64_t reserveBody(std::size_t bytes, const std::shared_ptr<Session>& session);
  void giveBackBody(std::uint64_t reservation);

  Handler handler;
  /// The one it listens on.
  int port = 0;
  std::mutex mutex;
  std::size_t open = 0;
  std::size_t bodyBytes = 0;
  struct Reading {
    std::size_t bytes;
    std::weak_ptr<Session> session;
  };
  /// The bodies being read, in the order they began.
  std::map<std::uint64_t, Reading> reading;
  std::uint64_t nextReading = 1;
  /// No connection is being taken until one closes.
  bool paused = false;
  bool stopping = false;
  asio::ssl::context tls{asio::ssl::context::tls_server};
  asio::io_context io{static_cast<int>(servingThreads)};
  asio::thread_pool answering{answeringThreads};
  tcp::acceptor acceptor{asio::make_strand(io)};
  asio::steady_timer retry{acceptor.get_executor()};
  asio::executor_work_guard<asio::io_context::executor_type> working = asio::make_work_guard(io);
  std::vector<std::thread> threads;
};

/// One connection, from its handshake to its answer: each step has the connection's executor to itself.
class Listener::Session : public std::enable_shared_from_this<Session> {
public:
  Session(tcp::socket socket, std::string peer, Serving& serving)
      : serving_(serving), stream_(std::move(socket), serving.tls), peer_(std::move(peer)) {
    serving_.opened();
  }
  ~Session() {
    serving_.giveBackBody(reservation_);
    serving_.closed();
  }
  Session(const Session&) = delete;

  /// Its body gives way to a newer one, if it is still being read.
  void giveWay(std::uint64_t reservation) {
    asio::post(stream_.get_executor(), [self = shared_from_this(), reservation] {
      if (self->reservation_ == reservation) self->end("its body gave way to a newer one");
    });
  }

private:
  /// The member `then` as the handler of a step, which keeps the connection while it waits. Whatever the
  /// step runs into, even a lack of memory, ends this connection alone.
  template <class... Arguments>
  auto step(void (Session::*then)(Arguments...)) {
    return [self = shared_from_this(), then](Arguments... arguments) {
      try {
        (self.get()->*then)(arguments...);
      } catch (const std::exception& error) {
        self->end(error.what());
      }
    };
  }

  void end(const char* why) {
    try {
      logRefusal("ended a connection from {}: {}", peer_, why);
    } catch (...) {
    }
    beast::error_code ignored;
    beast::get_lowest_layer(stream_).socket().close(ignored);
  }

public:
  void start() {
    beast::get_lowest_layer(stream_).expires_after(handshakeTime);
    stream_.async_handshake(asio::ssl::stream_base::server, step(&Session::handshaken));
  }

private:
  using Clock = std::chrono::steady_clock;

  void handshaken(beast::error_code error) {
    if (error == beast::error::timeout) return end("its handshake took too long");
    if (error) return;
    beast::get_lowest_layer(stream_).expires_at(opened_ + connectionTime);
    readHead();
  }

  // The head is read whole and its lines counted before the library parses it, since each line that it
  // parses takes memory of its own, many times the bytes of a short one.
  void readHead() {
    stream_.async_read_some(buffer_.prepare(std::min<std::size_t>(headBytes + 4 - buffer_.size(), 4096)),
                            step(&Session::headSent));
  }

  void headSent(beast::error_code error, std::size_t bytes) {
    if (!lookedAt(error)) return;
    const std::size_t searched = buffer_.size() < 3 ? 0 : buffer_.size() - 3;
    buffer_.commit(bytes);
    const std::string_view sent(static_cast<const char*>(buffer_.data().data()), buffer_.size());
    const std::size_t ends = sent.find("\r\n\r\n", searched);
    const auto tooLarge = Refusal{http::status::request_header_fields_too_large, "its head is too large"};
    if (ends == sent.npos) return sent.size() >= headBytes + 4 ? refuse(tooLarge) : readHead();
    const std::string_view lines = sent.substr(0, ends + 2);
    std::size_t count = 0;
    for (auto at = lines.find("\r\n"); at != lines.npos; at = lines.find("\r\n", at + 2)) ++count;
    if (count > headLines) return refuse(tooLarge);

    head_.emplace();
    head_->header_limit(headBytes);
    head_->body_limit(maxRequestBytes);
    head_->eager(false);
    buffer_.consume(head_->put(asio::buffer(sent.data(), ends + 4), error));
    if (!error && !head_->is_header_done()) error = http::error::need_more;
    if (error == http::error::header_limit) return refuse(tooLarge);
    if (!lookedAt(error)) return;
    const auto& head = head_->get();
    if (const auto refused = refusedAtTheDoor(head)) return refuse(*refused);
    if (head.method() == http::verb::get) return answer({false, std::string(head.target()), {}, peer_});
    reservation_ =
        serving_.reserveBody(*plainLength(viewOf(head[http::field::content_length])), shared_from_this());
    if (head.count(http::field::expect)) {
      continue_ = {http::status::continue_, 11};
      return http::async_write(stream_, continue_, step(&Session::continued));
    }
    readBody();
  }

  void continued(beast::error_code error, std::size_t) {
    if (lookedAt(error)) readBody();
  }

  void readBody() {
    body_.emplace(std::move(*head_));
    head_.reset();
    body_->body_limit(maxRequestBytes);
    http::async_read(stream_, buffer_, *body_, step(&Session::bodyRead));
  }

  void bodyRead(beast::error_code error, std::size_t) {
    if (!lookedAt(error)) return;
    Request request{true, std::string(body_->get().target()), {}, peer_};
    auto fields = parseForm(body_->get().body());
    body_.reset();
    serving_.giveBackBody(std::exchange(reservation_, 0));
    if (!fields) return refuse({http::status::bad_request, "its form has too many fields"});
    request.fields = std::move(*fields);
    answer(std::move(request));
  }

  /// Whether the request goes on after `error`: one the library found wrong in what was sent is answered
  /// 400, and one that took too long or whose client went away is ended.
  bool lookedAt(const beast::error_code& error) {
    if (!error) return true;
    if (error == beast::error::timeout) {
      end("it took too long");
    } else if (isHttpError(error) && error != http::error::end_of_stream &&
               error != http::error::partial_message) {
      refuse({http::status::bad_request, error.message()});
    }
    return false;
  }

  void answer(Request request) {
    asio::post(serving_.answering, [self = shared_from_this(), request = std::move(request)] {
      Reply reply;
      bool answered = false;
      try {
        reply = self->serving_.handler(request);
        answered = true;
      } catch (const std::exception& error) {
        try {
          logRefusal("failed to answer {}: {}", self->peer_, error.what());
        } catch (...) {
        }
      } catch (...) {
      }
      if (!answered) reply = {.status = 500};
      // One that can't even be handed back is ended with its last reference.
      try {
        asio::post(self->stream_.get_executor(), [self, reply = std::move(reply), answered]() mutable {
          try {
            self->reply(static_cast<http::status>(reply.status), std::move(reply.text), answered);
          } catch (const std::exception& error) {
            self->end(error.what());
          }
        });
      } catch (...) {
      }
    });
  }

  void refuse(const Refusal& refusal) {
    logRefusal("turned away a request from {}: {}", peer_, refusal.why);
    reply(refusal.status, "", false);
  }

  /// Each connection carries one request.
  void reply(http::status status, std::string text, bool plain) {
    response_ = {status, 11};
    response_.keep_alive(false);
    if (plain) response_.set(http::field::content_type, "text/plain; charset=utf-8");
    response_.body() = std::move(text);
    response_.prepare_payload();
    http::async_write(stream_, response_, step(&Session::replied));
  }

  void replied(beast::error_code error, std::size_t) {
    if (error == beast::error::timeout) return end("it took too long");
    if (error) return;
    stream_.async_shutdown(step(&Session::shutDown));
  }

  void shutDown(beast::error_code) {}

  Serving& serving_;
  beast::ssl_stream<beast::tcp_stream> stream_;
  const std::string peer_;
  const Clock::time_point opened_ = Clock::now();
  /// Holds a whole head, and a part of the body at a time.
  beast::flat_buffer buffer_{headBytes + 4 * 1024};
  std::optional<http::request_parser<http::empty_body>> head_;
  std::optional<http::request_parser<http::string_body>> body_;
  http::response<http::empty_body> continue_;
  http::response<http::string_body> response_;
  /// Of its body while it is read, or 0.
  std::uint64_t reservation_ = 0;
};

Listener::Serving::Serving(const CertificateFiles& files, int port, Handler handler)
    : handler(std::move(handler)) {
  // A client that has gone before its answer is sent must not end the process.
  std::signal(SIGPIPE, SIG_IGN);
  try {
    tls.set_options(asio::ssl::context::default_workarounds | asio::ssl::context::no_sslv2 |
                    asio::ssl::context::no_sslv3 | asio::ssl::context::no_tlsv1 |
                    asio::ssl::context::no_tlsv1_1);
    tls.use_certificate_chain_file(files.certificate);
    tls.use_private_key_file(files.key, asio::ssl::context::pem);
  } catch (const boost::system::system_error&) {
    throw std::runtime_error("can't use the certificate " + files.certificate);
  }
  // A connection that waits for its client keeps no buffers of the encryption meanwhile.
  SSL_CTX_set_mode(tls.native_handle(), SSL_MODE_RELEASE_BUFFERS);

  // Each open connection takes a file.
  rlimit openFiles{};
  if (getrlimit(RLIMIT_NOFILE, &openFiles) == 0 && openFiles.rlim_cur < mostConnections + 1024) {
    openFiles.rlim_cur = std::min<rlim_t>(openFiles.rlim_max, mostConnections + 1024);
    setrlimit(RLIMIT_NOFILE, &openFiles);
  }

  beast::error_code error;
  const tcp::endpoint at(asio::ip::make_address_v4("127.0.0.1"), static_cast<unsigned short>(port));
  acceptor.open(at.protocol(), error);
  if (!error) acceptor.set_option(tcp::acceptor::reuse_address(true), error);
  if (!error) acceptor.bind(at, error);
  // As many may wait to be taken as the system allows, so that a burst of them loses none.
  if (!error) acceptor.listen(asio::socket_base::max_listen_connections, error);
  if (!error) this->port = acceptor.local_endpoint(error).port();
  if (error) throw std::runtime_error("can't listen on port " + std::to_string(port));
  // The system holds a connection that has sent nothing for up to a second before it is taken, so that a
  // flood of them costs nothing here.
  const int deferred = 1;
  setsockopt(acceptor.native_handle(), IPPROTO_TCP, TCP_DEFER_ACCEPT, &deferred, sizeof deferred);

  accept();
  for (std::size_t thread = 0; thread < servingThreads; ++thread) {
    threads.emplace_back([this] {
      for (;;) {
        try {
          io.run();
          return;
        } catch (const std::exception& error) {
          logRefusal("went on serving after {}", error.what());
        } catch (...) {
        }
      }
    });
  }
}

Listener::Serving::~Serving() {
  {
    const std::lock_guard lock(mutex);
    stopping = true;
  }
  answering.stop();
  answering.join();
  io.stop();
  for (auto& thread : threads) thread.join();
}

void Listener::Serving::accept() {
  acceptor.async_accept(asio::make_strand(io), [this](const beast::error_code& error, tcp::socket socket) {
    accepted(error, std::move(socket));
  });
}

void Listener::Serving::accepted(const beast::error_code& error, tcp::socket socket) {
  if (error == asio::error::operation_aborted) return;
  // Out of files or memory: one closes soon, since each has its time.
  if (error == asio::error::no_descriptors || error == asio::error::no_memory ||
      error == asio::error::no_buffer_space) {
    retry.expires_after(std::chrono::milliseconds(50));
    retry.async_wait([this](const beast::error_code& waited) {
      if (!waited) accept();
    });
    return;
  }
  beast::error_code gone, ignored;
  const auto peer = socket.remote_endpoint(gone);
  // One whose client has gone already is not begun, and one that fails to begin ends alone.
  if (!error && !gone) {
    try {
      socket.set_option(tcp::no_delay(true), ignored);
      std::make_shared<Session>(std::move(socket), peer.address().to_string(), *this)->start();
    } catch (const std::exception& failed) {
      try {
        logRefusal("ended a connection from {}: {}", peer.address().to_string(), failed.what());
      } catch (...) {
      }
    }
  }
  {
    const std::lock_guard lock(mutex);
    if (open >= mostConnections) {
      paused = true;
      return;
    }
  }
  accept();
}

void Listener::Serving::opened() {
  const std::lock_guard lock(mutex);
  ++open;
}

// A connection that has sent its head and holds back its body would otherwise keep its share for all of its
// time, and a few hundred of them every form, the game's among them: the game's come whole at once, so the
// oldest is the one that has been waited for the longest.
std::uint64_t Listener::Serving::reserveBody(std::size_t bytes, const std::shared_ptr<Session>& session) {
  static_assert(maxRequestBytes <= bodyBytesAtOnce);
  std::vector<std::pair<std::uint64_t, std::weak_ptr<Session>>> givingWay;
  std::uint64_t reservation = 0;
  {
    const std::lock_guard lock(mutex);
    while (bodyBytes + bytes > bodyBytesAtOnce) {
      const auto oldest = reading.begin();
      givingWay.emplace_back(oldest->first, oldest->second.session);
      bodyBytes -= oldest->second.bytes;
      reading.erase(oldest);
    }
    reservation = nextReading++;
    reading.emplace(reservation, Reading{bytes, session});
    bodyBytes += bytes;
  }
  // Ended on their own executors, and outside the lock, which their ends take.
  for (const auto& [oldest, body] : givingWay) {
    if (const auto gone = body.lock()) gone->giveWay(oldest);
  }
  return reservation;
}

void Listener::Serving::giveBackBody(std::uint64_t reservation) {
  const std::lock_guard lock(mutex);
  if (const auto body = reading.find(reservation); body != reading.end()) {
    bodyBytes -= body->second.bytes;
    reading.erase(body);
  }
}

void Listener::Serving::closed() {
  const std::lock_guard lock(mutex);
  --open;
  if (paused && !stopping && open < mostConnections) {
    paused = false;
    asio::post(acceptor.get_executor(), [this] { accept(); });
  }
}

Listener::Listener(const CertificateFiles& files, int port, Handler handler)
    : serving_(std::make_unique<Serving>(files, port, std::move(handler))), port_(serving_->port) {}

Listener::~Listener() = default;

}  // namespace kolvash::server
