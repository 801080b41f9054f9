// The one line that the stand-in writes when it turns something away.
#pragma once

#include <fmt/core.h>

#include <cstdio>

namespace kolvash::server {

/// Says what was refused and to whom. Never pass it a password.
template <class... Values>
void logRefusal(fmt::format_string<Values...> format, Values&&... values) {
  std::fputs(("kolvash-server: " + fmt::format(format, std::forward<Values>(values)...) + "\n").c_str(),
             stderr);
}

}  // namespace kolvash::server
