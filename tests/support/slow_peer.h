// A peer on this machine that answers slowly but without a pause long enough to count as silence: the
// reply, led by blanks, goes one byte a second at first and then the rest at once.
#pragma once

#include <chrono>
#include <memory>
#include <thread>

#include "server/exchange.h"
#include "server/listener.h"

namespace httplib {
class SSLServer;
}

namespace kolvash {

class SlowPeer {
public:
  /// Each reply is sent byte by byte for `slowFor`, a byte every `gap`.
  SlowPeer(const server::CertificateFiles& files, server::Listener::Handler handler,
           std::chrono::milliseconds slowFor, std::chrono::milliseconds gap = std::chrono::seconds(1));
  SlowPeer(const SlowPeer&) = delete;
  ~SlowPeer();

  std::string url() const { return "https://127.0.0.1:" + std::to_string(port_); }

private:
  server::Listener::Handler handler_;
  std::unique_ptr<httplib::SSLServer> server_;
  int port_ = 0;
  std::thread thread_;
};

}  // namespace kolvash
