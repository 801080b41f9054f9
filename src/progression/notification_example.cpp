/*
 * Turns a request for a local notification into a call on the platform's notifier. A request
 * cancels what is pending under its id, tests the moment at which it would fire, and sends only if
 * that moment isn't at night.
 */
#include "progression/notification_example.h"

#include "engine/game.h"
#include "engine/unicode.h"

namespace kolvash {
namespace {

bool atNight(Moment moment) {
  using namespace std::chrono;
  const auto sinceMidnight = moment - floor<days>(moment);
  return sinceMidnight >= 1h && sinceMidnight < 8h;
}

}  // namespace

void NotificationExample::ScheduleCustom(Game& game, int id, int secDelay, std::string title,
                                         std::string message, std::string ticker, NotificationIcon icon) {
  // Precedes the night test, so a request that is dropped still removes the older notification of
  // its id.
  cancel(game, id);
  const std::chrono::seconds delay(secDelay);
  // The firing moment counts, not the present: at 23:00 a delay of 7200 seconds lands on 01:00, so
  // nothing is sent.
  if (atNight(game.now() + delay)) return;
  // Our labels draw Arabic yeh and kaf as Persian; the device's notification shade does not.
  game.platform().notifier->send({.id = id,
                                  .delay = delay,
                                  .title = toPersianLetters(title),
                                  .message = toPersianLetters(message),
                                  .ticker = toPersianLetters(ticker),
                                  .sound = true,
                                  .vibration = true,
                                  .light = true,
                                  .smallIcon = icon,
                                  .smallIconColor = {0, 0.5f, 0, 1},
                                  .largeIcon = "app_icon"});
}

void NotificationExample::invite(Game& game, int id, int secDelay, std::string message) {
  ScheduleCustom(game, id, secDelay, invitation, std::move(message), invitation, NotificationIcon::Message);
}

void NotificationExample::cancel(Game& game, int id) { game.platform().notifier->cancel(id); }

}  // namespace kolvash
