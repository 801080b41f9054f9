// A client of the stand-in that speaks TLS by hand, from any loopback address and as slowly as a test likes.
#pragma once

#include <chrono>
#include <string>
#include <string_view>

#include "platform/network.h"

struct ssl_ctx_st;
struct ssl_st;

namespace kolvash {

class LoopbackClient {
public:
  /// Connects to `url`, an https address on 127.0.0.1, from the address `from`, without a handshake yet.
  LoopbackClient(const std::string& url, const std::string& caFile, const std::string& from = "127.0.0.1");
  ~LoopbackClient();
  LoopbackClient(const LoopbackClient&) = delete;
  LoopbackClient& operator=(const LoopbackClient&) = delete;

  /// False when the server ends or refuses it.
  bool handshake();
  /// Sends the first message of a handshake, and no more: the client goes no further.
  bool hello();
  /// After the handshake. False when the server has gone.
  bool send(std::string_view bytes);
  /// The reply up to the end of the connection, waiting at most `limit` for it.
  std::string replyWithin(std::chrono::milliseconds limit);
  /// Whether the server has ended the connection, without waiting for it.
  bool closedByServer();

private:
  int socket_ = -1;
  ssl_ctx_st* context_ = nullptr;
  ssl_st* tls_ = nullptr;
};

struct FormReply {
  /// 0 when there was no reply.
  int status = 0;
  std::string body;
};

/// A form post as the game makes it, on a connection of its own.
FormReply postForm(const std::string& url, const std::string& caFile, const std::string& path,
                   const FormFields& fields, const std::string& from = "127.0.0.1");

}  // namespace kolvash
