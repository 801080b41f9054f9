// The addresses, identifiers and switches that the command line can change. A service of the game.
#pragma once

#include <string>

namespace kolvash {

/// The advertising network's names for the game and for its placements.
struct AdIdentifiers {
  std::string application = "00000000-0000-4000-8000-000000000000";
  std::string lifeReward = "00000000-0000-4000-8000-000000000001";
  std::string freespin = "00000000-0000-4000-8000-000000000002";
  std::string fullMain = "00000000-0000-4000-8000-000000000003";
  std::string nativeMain = "00000000-0000-4000-8000-000000000004";
  std::string finishreward = "00000000-0000-4000-8000-000000000005";
  std::string forcedVideos = "00000000-0000-4000-8000-000000000006";
};

struct Settings {
  /// Scheme and host of the game server, without a closing slash.
  std::string server = "https://game.example.com";
  /// The game's name in the app store, and its page on the store's web site.
  std::string applicationId = "com.example.kolvash";
  std::string storePage = "https://store.example.com/app/com.example.kolvash";
  std::string supportMail = "support@example.com";
  std::string instagramAccount = "example_kolvash";
  std::string telegramAccount = "example_kolvash";
  AdIdentifiers ads;
  /// Of this build. The server announces an update by a higher one.
  int versionCode = 1;
  /// Puts the log console and the development tools into the scenes.
  bool console = false;
};

}  // namespace kolvash
