// The desktop's network: HTTPS alone, always verified, advanced a little each frame.
#pragma once

#include <chrono>
#include <cstddef>
#include <memory>
#include <string>

#include "platform/network.h"

namespace kolvash {

struct HttpsOptions {
  /// The game's server. One on this machine can be reached with no connection to the outside.
  std::string server;
  /// Certificates to trust besides the system's.
  std::string caFile;
  /// How long a peer may stay silent, while connecting or later.
  std::chrono::milliseconds timeout = std::chrono::seconds(15);
  /// How long a request may take in all, from its connection to the last byte of its answer, headers
  /// included: a peer that keeps sending, however slowly, is given up then.
  std::chrono::milliseconds limit = std::chrono::seconds(60);
  std::size_t maxReplyBytes = 1024 * 1024;
};

std::unique_ptr<Network> openHttps(HttpsOptions options);

}  // namespace kolvash
