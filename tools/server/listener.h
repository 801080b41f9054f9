// Serves HTTPS on the loopback address, on threads of its own, for as long as it exists.
#pragma once

#include <functional>
#include <memory>
#include <thread>

#include "server/certificate.h"
#include "server/connections.h"
#include "server/exchange.h"

namespace httplib {
class SSLServer;
}

namespace kolvash::server {

class Listener {
public:
  /// Called from several threads. An exception becomes the status 500.
  using Handler = std::function<Reply(const Request&)>;
  static constexpr std::size_t maxRequestBytes = 256 * 1024;
  /// A request's head, its first line and its headers.
  static constexpr std::size_t headLines = 100;
  static constexpr std::size_t headBytes = 32 * 1024;
  static constexpr long connectionsPerAddress = 16;
  /// From the first byte of the handshake to the last of the answer.
  static constexpr std::chrono::seconds connectionTime{5};
  static constexpr std::size_t threads = 128;

  /// Port 0 takes any free one. Throws when it can't listen.
  Listener(const CertificateFiles& files, int port, Handler handler);
  ~Listener();

  std::string url() const { return "https://127.0.0.1:" + std::to_string(port_); }

private:
  Handler handler_;
  /// Outlives the server, whose threads report to it.
  Connections connections_{connectionTime, connectionsPerAddress, headBytes};
  std::unique_ptr<httplib::SSLServer> server_;
  int port_;
  int listening_ = -1;
  std::thread thread_;
};

}  // namespace kolvash::server
