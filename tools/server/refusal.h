// The one line that the stand-in writes when it turns something away.
#pragma once

#include <fmt/core.h>

#include <cstdio>
#include <string>
#include <string_view>

namespace kolvash::server {

/// The start of something a client sent, fit for a line of the log.
inline std::string shown(std::string_view sent) {
  std::string shown;
  for (const char c : sent.substr(0, 24)) shown += static_cast<unsigned char>(c) < ' ' ? '?' : c;
  return sent.size() > 24 ? shown + "..." : shown;
}

/// Says what was refused and to whom. Never pass it a password.
template <class... Values>
void logRefusal(fmt::format_string<Values...> format, Values&&... values) {
  std::fputs(("kolvash-server: " + fmt::format(format, std::forward<Values>(values)...) + "\n").c_str(),
             stderr);
}

}  // namespace kolvash::server
