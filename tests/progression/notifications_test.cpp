/*
 * Tests the rule that keeps notifications out of the night, and the desktop notifier that shows
 * them in the background. The first test works on the simulated device's schedule and clock. The
 * other two use SlowService, whose first call blocks until the test releases it, so that the order
 * of events rests on promises and not on sleeping.
 */
#include <gmock/gmock.h>

#include <future>

#include "drive/driver.h"
#include "platform/desktop/notifications.h"
#include "progression/notification_example.h"

namespace kolvash {
namespace {

using namespace std::chrono_literals;

// Counted from 22:00, the night runs from 01:00 (3 hours) up to but not including 08:00 (10
// hours). A delay of 28 hours ends at 02:00 in the following night and is dropped as well.
TEST(Notifications, OneDueAtNightIsDroppedAndTakesThePendingOneWithIt) {
  const struct {
    std::chrono::seconds delay;
    bool sent;
  } fromTenInTheEvening[] = {{0s, true},        {2h + 30min, true}, {3h - 1s, true}, {3h, false},
                             {10h - 1s, false}, {10h, true},        {28h, false}};
  Driver d;
  d.setClock(2025, 12, 31, 22);
  NotificationExample::invite(d.game(), 0, 60, "another");
  for (const auto& [delay, sent] : fromTenInTheEvening) {
    SCOPED_TRACE(delay.count());
    // Scheduled first so that each round has something to replace. When the later one is dropped,
    // this one must be gone too, while the notification with id 0 stays.
    NotificationExample::invite(d.game(), 5, 60, "earlier");
    NotificationExample::invite(d.game(), 5, static_cast<int>(delay.count()), "later");
    const auto& scheduled = d.device().scheduled;
    EXPECT_TRUE(scheduled.contains(0));
    ASSERT_EQ(scheduled.contains(5), sent);
    if (!sent) continue;
    EXPECT_EQ(scheduled.at(5).delay, delay);
    EXPECT_EQ(scheduled.at(5).message, "later");
  }
}

/// A notification service that answers only when it is let go.
struct SlowService {
  std::promise<void> entered, letGo, sawLast;
  std::vector<std::string> shown;

  static TimedNotifier::Show of(std::shared_ptr<SlowService> service) {
    // The callback holds a share of the service, which keeps the promises alive for a call that
    // outlasts the notifier.
    return [service](const Notification& notification) {
      service->shown.push_back(notification.message);
      if (notification.message == "last") service->sawLast.set_value();
      // Only the first call announces itself and blocks. A promise can be set just once, so going
      // on here a second time would throw.
      if (service->shown.size() > 1) return;
      service->entered.set_value();
      service->letGo.get_future().wait();
    };
  }
};

TEST(Notifications, TheDesktopShowsWhatIsDueAndStillPending) {
  const auto service = std::make_shared<SlowService>();
  TimedNotifier notifier(SlowService::of(service));
  notifier.send({.id = 1, .message = "first"});
  service->entered.get_future().wait();

  // The first notification is still held up, so these changes reach the queue before anything in
  // it can be shown.
  notifier.send({.id = 2, .message = "cancelled"});
  notifier.cancel(2);
  notifier.send({.id = 3, .message = "replaced"});
  notifier.send({.id = 3, .delay = 1h, .message = "not due"});
  notifier.send({.id = 4, .message = "last"});
  service->letGo.set_value();
  // Waiting for the last message also makes it safe to read the list that the callback filled on
  // another thread.
  service->sawLast.get_future().wait();
  EXPECT_THAT(service->shown, testing::ElementsAre("first", "last"));
}

TEST(Notifications, AServiceThatHangsDoesNotKeepTheGameFromClosing) {
  const auto service = std::make_shared<SlowService>();
  {
    TimedNotifier notifier(SlowService::of(service));
    notifier.send({.id = 1});
    // The callback must be blocked before the scope ends. A destructor that waited for it would
    // hang here, because it is let go only after the scope.
    service->entered.get_future().wait();
  }
  service->letGo.set_value();
}

}  // namespace
}  // namespace kolvash
