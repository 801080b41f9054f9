// The one way to schedule a local notification, which never wakes the player at night.
#pragma once

#include <string>

#include "platform/notifier.h"

namespace kolvash {

class Game;

struct NotificationExample {
  /// The title and ticker of all the game's notifications.
  static constexpr const char* invitation = "بيا تو بازي کلواش";
  /// The other ids are the interior items'.
  static constexpr int wheelId = 0, livesId = 5;

  /// Replaces the pending notification with this id. One that would fire from 01:00 to 07:59 is dropped.
  static void ScheduleCustom(Game& game, int id, int secDelay, std::string title, std::string message,
                             std::string ticker, NotificationIcon icon);
  /// `ScheduleCustom` with the invitation and the message icon.
  static void invite(Game& game, int id, int secDelay, std::string message);
  static void cancel(Game& game, int id);
};

}  // namespace kolvash
