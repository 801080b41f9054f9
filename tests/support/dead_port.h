// A port of this machine that refuses connections, or takes them and says nothing.
#pragma once

#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <string>

namespace kolvash {

class DeadPort {
public:
  explicit DeadPort(bool listens) {
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof address;
    EXPECT_EQ(bind(socket_, reinterpret_cast<sockaddr*>(&address), size), 0);
    if (listens) {
      EXPECT_EQ(listen(socket_, 128), 0);
    }
    getsockname(socket_, reinterpret_cast<sockaddr*>(&address), &size);
    host = "127.0.0.1:" + std::to_string(ntohs(address.sin_port));
  }
  DeadPort(const DeadPort&) = delete;
  ~DeadPort() { close(socket_); }

  /// Takes one waiting connection, if there is any.
  bool wasCalled() const { return close(accept(socket_, nullptr, nullptr)) == 0; }

  /// With the port's number.
  std::string host;

private:
  int socket_ = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
};

}  // namespace kolvash
