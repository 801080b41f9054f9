// HTTPS requests that never block a frame.
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace kolvash {

using FormFields = std::vector<std::pair<std::string, std::string>>;

/// A request in flight. Dropping the last reference abandons it.
struct WebRequest {
  bool done = false;
  /// Empty on success. Set for a failed connection, a bad certificate, an error status, an oversized reply,
  /// a peer that has sent nothing for 15 s, and a request that has not ended after 60 s in all.
  std::string error;
  std::string text;
};

class Network {
public:
  virtual ~Network() = default;
  virtual bool reachable() const = 0;
  virtual std::shared_ptr<const WebRequest> get(const std::string& url) = 0;
  /// Sends the fields URL-encoded, in order.
  virtual std::shared_ptr<const WebRequest> post(const std::string& url, const FormFields& fields) = 0;
  /// Advances the requests in flight; called once a frame.
  virtual void poll() = 0;
};

}  // namespace kolvash
