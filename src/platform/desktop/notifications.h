// Desktop notifications, shown when they fall due while the game runs.
#pragma once

#include <functional>
#include <memory>

#include "platform/notifier.h"

namespace kolvash {

/// Keeps the pending notifications and hands each to `show` on a thread of its own, because a desktop's
/// service may take many seconds to answer, or to turn out to be missing.
class TimedNotifier : public Notifier {
public:
  using Show = std::function<void(const Notification&)>;

  explicit TimedNotifier(Show show);
  /// Drops what is pending, and does not wait for a `show` that is under way.
  ~TimedNotifier() override;

  void send(const Notification& notification) override;
  void cancel(int id) override;

private:
  struct Queue;
  std::shared_ptr<Queue> queue_;
};

/// Does nothing on a desktop without a notification service.
void showOnDesktop(const Notification& notification);

}  // namespace kolvash
