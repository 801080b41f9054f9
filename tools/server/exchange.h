// A request to the stand-in server and its reply, free of the transport.
#pragma once

#include <string>

#include "platform/network.h"

namespace kolvash::server {

struct Request {
  bool post = false;
  /// The path with its query.
  std::string target;
  /// In the order in which they were sent.
  FormFields fields;
  /// The client's address.
  std::string peer;

  /// Empty when it is missing.
  std::string field(const std::string& name) const {
    for (const auto& [key, value] : fields) {
      if (key == name) return value;
    }
    return {};
  }
};

struct Reply {
  std::string text;
  int status = 200;
};

}  // namespace kolvash::server
