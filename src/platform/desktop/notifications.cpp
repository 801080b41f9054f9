/*
 * Keeps notifications until they fall due, and can show one as a desktop bubble. A notifier and
 * its detached thread share one queue under a mutex: callers add or remove entries, while the
 * thread sleeps until the earliest is due and hands it on with the mutex free.
 */
#include "platform/desktop/notifications.h"

#include <libnotify/notify.h>

#include <algorithm>
#include <condition_variable>
#include <map>
#include <mutex>
#include <thread>

namespace kolvash {
namespace {

/// The wall clock, which goes on while the computer sleeps.
using WallClock = std::chrono::system_clock;

/// The standard icon names, in the order of `NotificationIcon`.
constexpr const char* themeIcons[] = {"dialog-information", "appointment-soon", "x-office-calendar",
                                      "emblem-favorite",    "mail-unread",      "starred"};

}  // namespace

struct TimedNotifier::Queue {
  struct Pending {
    WallClock::time_point due;
    Notification notification;
  };

  std::mutex mutex;
  std::condition_variable changed;
  std::map<int, Pending> pending;
  bool closed = false;

  void serve(const Show& show) {
    std::unique_lock lock(mutex);
    while (!closed) {
      const auto next = std::ranges::min_element(pending, {}, [](auto& entry) { return entry.second.due; });
      if (next == pending.end()) {
        changed.wait(lock);
      } else if (const auto due = next->second.due; due > WallClock::now()) {
        // The due time is a copy, as a cancel during the wait may erase its entry. After a wake-up
        // the loop looks for the earliest entry afresh.
        changed.wait_until(lock, due);
      } else {
        // Taken out before the mutex is let go, so a send or cancel under the same id meanwhile
        // can't touch the one being shown.
        const auto entry = pending.extract(next);
        lock.unlock();
        show(entry.mapped().notification);
        lock.lock();
      }
    }
  }
};

TimedNotifier::TimedNotifier(Show show) : queue_(std::make_shared<Queue>()) {
  // The thread owns a share of the queue, so it can finish a slow show after the notifier is gone.
  std::thread([queue = queue_, show = std::move(show)] { queue->serve(show); }).detach();
}

TimedNotifier::~TimedNotifier() {
  const std::lock_guard lock(queue_->mutex);
  queue_->closed = true;
  queue_->changed.notify_one();
}

void TimedNotifier::send(const Notification& notification) {
  const std::lock_guard lock(queue_->mutex);
  queue_->pending[notification.id] = {WallClock::now() + notification.delay, notification};
  queue_->changed.notify_one();
}

void TimedNotifier::cancel(int id) {
  const std::lock_guard lock(queue_->mutex);
  queue_->pending.erase(id);
}

void showOnDesktop(const Notification& notification) {
  if (!notify_is_initted() && !notify_init("Kolvash")) return;
  NotifyNotification* bubble =
      notify_notification_new(notification.title.c_str(), notification.message.c_str(),
                              themeIcons[static_cast<int>(notification.smallIcon)]);
  if (notification.sound) {
    notify_notification_set_hint(bubble, "sound-name", g_variant_new_string("message-new-instant"));
  }
  notify_notification_show(bubble, nullptr);
  g_object_unref(bubble);
}

}  // namespace kolvash
