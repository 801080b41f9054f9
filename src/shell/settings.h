// The addresses, identifiers and switches that the command line can change. A service of the game.
#pragma once

#include <string>

namespace kolvash {

struct Settings {
  /// Scheme and host of the game server, without a closing slash.
  std::string server = "https://game.example.com";
  /// The game's name in the app store, and its page on the store's web site.
  std::string applicationId = "com.example.kolvash";
  std::string storePage = "https://store.example.com/app/com.example.kolvash";
  std::string supportMail = "support@example.com";
  std::string instagramAccount = "example_kolvash";
  std::string telegramAccount = "example_kolvash";
  /// Of this build. The server announces an update by a higher one.
  int versionCode = 1;
  /// Puts the log console and the development tools into the scenes.
  bool console = false;
};

}  // namespace kolvash
