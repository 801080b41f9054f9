// The addresses, identifiers and switches that the command line can change. A service of the game.
#pragma once

#include <string>

namespace kolvash {

struct Settings {
  /// Scheme and host of the game server, without a closing slash.
  std::string server = "https://game.example.com";
  /// Puts the log console and the development tools into the scenes.
  bool console = false;
};

}  // namespace kolvash
