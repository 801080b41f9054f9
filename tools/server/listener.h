// Serves HTTPS on the loopback address, on threads of its own, for as long as it exists.
#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <string>

#include "server/certificate.h"
#include "server/exchange.h"

namespace kolvash::server {

class Listener {
public:
  /// Called from several threads, none of them one that serves the connections. An exception becomes the
  /// status 500.
  using Handler = std::function<Reply(const Request&)>;
  static constexpr std::size_t maxRequestBytes = 256 * 1024;
  /// The game's forms have a handful of fields.
  static constexpr std::size_t formFields = 64;
  /// A request's head, its first line and its headers.
  static constexpr std::size_t headLines = 100;
  static constexpr std::size_t headBytes = 32 * 1024;
  /// From the moment a connection is taken to the last byte of its answer, and of that, for its handshake.
  static constexpr std::chrono::seconds connectionTime{5}, handshakeTime{1};
  /// Open at once; those beyond wait in the system's queue until one ends.
  static constexpr std::size_t mostConnections = 4096;
  /// The bodies being read at once, by their given lengths.
  static constexpr std::size_t bodyBytesAtOnce = 96 * 1024 * 1024;
  /// The threads that serve the connections, which never wait, and those that work out their answers.
  static constexpr std::size_t servingThreads = 4, answeringThreads = 32;

  /// Port 0 takes any free one. Throws when it can't listen.
  Listener(const CertificateFiles& files, int port, Handler handler);
  ~Listener();
  Listener(const Listener&) = delete;

  std::string url() const { return "https://127.0.0.1:" + std::to_string(port_); }

private:
  struct Serving;
  class Session;
  std::unique_ptr<Serving> serving_;
  int port_ = 0;
};

}  // namespace kolvash::server
