#include "server/listener.h"

#include <httplib.h>

#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>

#include <algorithm>
#include <cctype>
#include <csignal>
#include <iostream>
#include <optional>
#include <sstream>

#include "server/refusal.h"
#include "server/workers.h"

namespace kolvash::server {
namespace {

constexpr const char* loopback = "127.0.0.1";

FormFields parseForm(const std::string& body) {
  FormFields fields;
  std::istringstream pairs(body);
  for (std::string pair; std::getline(pairs, pair, '&');) {
    const std::size_t equals = pair.find('=');
    if (equals == std::string::npos) continue;
    fields.emplace_back(httplib::detail::decode_url(pair.substr(0, equals), true),
                        httplib::detail::decode_url(pair.substr(equals + 1), true));
  }
  return fields;
}

void respond(const Listener::Handler& handler, const Request& request, httplib::Response& response) {
  try {
    const Reply reply = handler(request);
    response.status = reply.status;
    response.set_content(reply.text, "text/plain; charset=utf-8");
  } catch (const std::exception& error) {
    std::cerr << "kolvash-server: " << error.what() << '\n';
    response.status = 500;
  }
}

// Each connection stops reading once its head has taken a little more than its bytes, so this sees only heads
// of a bounded size.
bool headTooLarge(const httplib::Request& request) {
  // The library adds the addresses and ports of both ends to what was sent.
  constexpr std::size_t added = 4;
  std::size_t bytes = request.method.size() + request.target.size() + request.version.size() + 4;
  for (const auto& [name, value] : request.headers) bytes += name.size() + value.size() + 4;
  return request.headers.size() + 1 > Listener::headLines + added || bytes > Listener::headBytes;
}

struct Refusal {
  int status;
  std::string why;
};

// What the game's own client sends, and the four that the library adds itself. Each is sent once.
constexpr std::string_view knownHeaders[] = {
    "Host",       "Accept",      "Content-Type", "Content-Length", "Expect",
    "Connection", "REMOTE_ADDR", "REMOTE_PORT",  "LOCAL_ADDR",     "LOCAL_PORT",
};

bool sameName(std::string_view a, std::string_view b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                    [](unsigned char x, unsigned char y) { return std::tolower(x) == std::tolower(y); });
}

// The library does more than the game asks of it, and what a header leads it into is bounded by nothing here:
// a body sent in chunks or compressed is taken in before any limit, a range builds an answer of parts, and an
// answer is compressed for whoever asks. So a request comes in only as the game's own client sends it.
std::optional<Refusal> refusedAtTheDoor(const httplib::Request& request) {
  const bool post = request.method == "POST";
  if (!post && request.method != "GET") return Refusal{400, "it asks for " + shown(request.method)};
  if (request.has_header("Transfer-Encoding")) return Refusal{411, "its body comes in a transfer encoding"};
  if (request.has_header("Content-Encoding")) return Refusal{415, "its body comes compressed"};
  if (request.has_header("Range") || request.has_header("If-Range"))
    return Refusal{416, "it asks for a range"};
  for (auto header = request.headers.begin(); header != request.headers.end();
       header = request.headers.upper_bound(header->first)) {
    const std::string& name = header->first;
    if (std::none_of(std::begin(knownHeaders), std::end(knownHeaders),
                     [&](std::string_view known) { return sameName(name, known); })) {
      return Refusal{400, "it sends the header " + shown(name)};
    }
    if (request.get_header_value_count(name) > 1) return Refusal{400, "it repeats " + shown(name)};
  }
  if (request.has_header("Expect") && request.get_header_value("Expect") != "100-continue") {
    return Refusal{400, "it expects something unknown"};
  }
  if (!post) {
    if (request.has_header("Content-Length") && request.get_header_value("Content-Length") != "0") {
      return Refusal{400, "it asks with a body"};
    }
    return std::nullopt;
  }
  if (!request.has_header("Content-Length")) return Refusal{411, "its body has no length"};
  std::string type = request.get_header_value("Content-Type");
  type = type.substr(0, type.find(';'));
  if (!sameName(type, "application/x-www-form-urlencoded")) return Refusal{415, "its body is not a form"};
  return std::nullopt;
}

}  // namespace

Listener::Listener(const CertificateFiles& files, int port, Handler handler)
    : handler_(std::move(handler)),
      server_(std::make_unique<httplib::SSLServer>(files.certificate.c_str(), files.key.c_str())) {
  if (!server_->is_valid()) throw std::runtime_error("can't use the certificate " + files.certificate);
  connections_.watch(server_->ssl_context());
  server_->new_task_queue = [this] { return new Workers(threads, connections_); };
  std::signal(SIGPIPE, SIG_IGN);
  server_->set_tcp_nodelay(true);
  server_->set_keep_alive_max_count(1);
  server_->set_payload_max_length(maxRequestBytes);
  // The library's own choice would let a second server share the port unnoticed.
  server_->set_socket_options([this](socket_t socket) {
    const int yes = 1;
    setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    listening_ = socket;
  });
  // The game sends a form of a known length, or asks for something, and nothing more: anything else is
  // turned away before its body is read or its answer is worked out.
  server_->set_pre_routing_handler([](const httplib::Request& request, httplib::Response& response) {
    Connections::headRead(request.ssl);
    if (headTooLarge(request)) {
      logRefusal("turned away a request from {}: its head is too large", request.remote_addr);
      response.status = 431;
      return httplib::Server::HandlerResponse::Handled;
    }
    if (const auto refused = refusedAtTheDoor(request)) {
      logRefusal("turned away a request from {}: {}", request.remote_addr, refused->why);
      response.status = refused->status;
      return httplib::Server::HandlerResponse::Handled;
    }
    return httplib::Server::HandlerResponse::Unhandled;
  });

  server_->Get(".*", [this](const httplib::Request& request, httplib::Response& response) {
    connections_.answering(request.ssl);
    respond(handler_, {.target = request.target, .peer = request.remote_addr}, response);
    connections_.answered(request.ssl);
  });
  // Read by hand: the library's own form reader stops at 8 KB, which a saved game can exceed.
  server_->Post(".*", [this](const httplib::Request& request, httplib::Response& response,
                             const httplib::ContentReader& read) {
    std::string body;
    const bool whole = read([&](const char* bytes, std::size_t count) {
      body.append(bytes, count);
      return body.size() <= maxRequestBytes;
    });
    if (!whole) {
      response.status = 413;
      return;
    }
    connections_.answering(request.ssl);
    respond(handler_, {true, request.target, parseForm(body), request.remote_addr}, response);
    connections_.answered(request.ssl);
  });

  port_ = port == 0 ? server_->bind_to_any_port(loopback) : server_->bind_to_port(loopback, port) ? port : -1;
  if (port_ < 0) throw std::runtime_error("can't listen on port " + std::to_string(port));
  // The library lets only 5 connections wait to be taken, and the system drops any beyond those, which a
  // client sends again only a second later. So that a burst of them delays nobody, as many may wait as the
  // system allows.
  if (listening_ >= 0) ::listen(listening_, SOMAXCONN);
  // The system holds a connection that has sent nothing for up to a second before it is taken, so that a
  // flood of them takes no thread; one that sends nothing still is then ended by its handshake's bound.
  const int deferred = 1;
  if (listening_ >= 0) setsockopt(listening_, IPPROTO_TCP, TCP_DEFER_ACCEPT, &deferred, sizeof deferred);
  thread_ = std::thread([this] { server_->listen_after_bind(); });
  // A stop that comes before the loop has begun would be missed.
  while (!server_->is_running()) std::this_thread::yield();
}

Listener::~Listener() {
  server_->stop();
  thread_.join();
}

}  // namespace kolvash::server
