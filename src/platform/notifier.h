// The device's local notifications, which wait under an id until they fall due.
#pragma once

#include <chrono>
#include <string>

#include "platform/geometry.h"

namespace kolvash {

enum class NotificationIcon { Bell, Clock, Event, Heart, Message, Star };

/// A device uses as much of it as it can show.
struct Notification {
  int id = 0;
  std::chrono::seconds delay{};
  std::string title{};
  std::string message{};
  /// The status-bar line of older phones.
  std::string ticker{};
  bool sound = false;
  bool vibration = false;
  bool light = false;
  NotificationIcon smallIcon = NotificationIcon::Bell;
  Color smallIconColor{};
  /// The name of a resource of the app.
  std::string largeIcon{};
};

/// Neither call waits or fails.
class Notifier {
public:
  virtual ~Notifier() = default;
  /// Replaces a pending notification with the same id.
  virtual void send(const Notification& notification) = 0;
  virtual void cancel(int id) = 0;
};

}  // namespace kolvash
