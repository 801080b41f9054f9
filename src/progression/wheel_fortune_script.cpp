#include "progression/wheel_fortune_script.h"

#include "engine/game.h"
#include "engine/unicode.h"
#include "progression/achivment_manager.h"
#include "progression/daily_achivment_manager.h"
#include "progression/day_tasks.h"
#include "progression/life_controller.h"
#include "progression/notification_example.h"
#include "progression/powerup_table.h"
#include "shell/balance.h"
#include "shell/get_date_time.h"
#include "shell/keys.h"
#include "shell/moment.h"
#include "shell/ui_controller.h"

namespace kolvash {
namespace {

constexpr std::chrono::seconds rest = std::chrono::hours(6);

}  // namespace

WheelPrize wheelPrizeOf(int draw) {
  using enum WheelPrize;
  constexpr std::pair<int, WheelPrize> ladder[] = {
      {13, Chocolate}, {33, Coins}, {36, Pack}, {51, DoubleTip}, {71, Gems}, {83, AutoDeliver}, {88, Lives}};
  for (const auto& [threshold, prize] : ladder) {
    if (draw < threshold) return prize;
  }
  return FastAssistant;
}

bool WheelFortuneScript::freeSpinReady() const { return store().getInt(keys::wheelChance, 1) != 0; }

void WheelFortuneScript::showButtons() {
  const bool free = freeSpinReady();
  const bool video = !free && store().getInt(keys::wheelVideo) != 0;
  btnWheel->object().setShown(free);
  btnWheelVideo->object().setShown(video);
  objDeactive->setShown(!free && !video);
}

void WheelFortuneScript::setButtonsInteractable(bool interactable) {
  btnWheel->interactable = btnWheelVideo->interactable = interactable;
}

void WheelFortuneScript::checkTimeWheel() {
  showButtons();
  if (freeSpinReady()) {
    objTimeMain->hide();
    objTimePanel->hide();
    return;
  }
  startRoutine(uiController->getDataTime->IEGetDateTime([this](Moment now) {
    lastRoutineTimer_.stop();
    // A rest that lies further ahead than its length was begun by a clock that has since been set back.
    lastRoutineTimer_ =
        startRoutine(ieTimerWheelChance((readDue(store(), keys::timeFreeWheel, now, rest) - now).count()));
  }));
}

Routine WheelFortuneScript::ieTimerWheelChance(long long deltaTime) {
  objTimePanel->show();
  objTimeMain->show();
  const double end = game().realTime() + static_cast<double>(deltaTime);
  for (; deltaTime > 0; deltaTime = game().realSecondsUntil(end)) {
    const std::string clock = clockText(deltaTime);
    txtTimeRemainMain->setText(clock);
    txtTimeRemainPanel->setText(shape("فرصت رايگان بعدي :  " + clock));
    // The rest is counted against the clock, so neither an ad that holds the game still nor a sleep of the
    // device lengthens it.
    co_await realSeconds(1);
  }
  store().setInt(keys::wheelChance, 1);
  checkTimeWheel();
}

void WheelFortuneScript::BtnWheelFree() {
  if (spinning() || !freeSpinReady()) return;
  // The device's word stands until the server answers, so a slow answer can't make the next spin free.
  writeMoment(store(), keys::timeFreeWheel, game().now() + rest);
  startRoutine(uiController->getDataTime->IEGetDateTime([this](Moment now) {
    writeMoment(store(), keys::timeFreeWheel, now + rest);
    NotificationExample::invite(game(), NotificationExample::wheelId, rest.count(), "گردونه شانس رو بچرخون");
  }));
  WheelStart();
}

void WheelFortuneScript::WheelStart() {
  if (spinning()) return;
  raiseAchievements(store(), {15, 29});
  uiController->achivmentManager->CheckAchivments();
  if (countDayTask(store(), DayEvent::WheelSpin)) uiController->dailyAchivmentManager->CheckDayTasks();

  setButtonsInteractable(false);
  const int randomTime = game().random().range(3, 6);
  const WheelPrize prize = wheelPrizeOf(game().random().range(10000, 10000000) % 100);
  spin_ = startRoutine(SpinTheWheel(randomTime, prize));
}

Routine WheelFortuneScript::SpinTheWheel(int time, WheelPrize prize) {
  objWinner->hide();
  audioWheel->play();
  const auto& curve = animationCurves[game().random().range(0, std::ssize(animationCurves))];
  // It sets off from where the last spin left it.
  const float from = std::fmod(objWheel->rotation, 360.f);
  const float maxAngle = time * 360 + maxRotaiton[static_cast<std::size_t>(prize)];
  for (float timer = 0; timer < time; timer += game().deltaTime()) {
    objWheel->rotation = from + (maxAngle - from) * curve(timer / time);
    co_await nextFrame();
  }
  audioWheel->stop();
  objWheel->rotation = maxAngle;
  ManageGift(prize);
}

void WheelFortuneScript::ManageGift(WheelPrize prize) {
  audioGift->play();
  objWinner->show();
  grant(prize);
  setButtonsInteractable(true);

  const bool wasFree = freeSpinReady();
  store().setInt(keys::wheelChance, 0);
  store().setInt(keys::wheelVideo, wasFree);
  wasFree ? checkTimeWheel() : showButtons();
}

void WheelFortuneScript::grant(WheelPrize prize) {
  const auto pay = [this](Currency currency, int amount) {
    addBalance(store(), balanceKey(currency), amount);
    uiController->flyIn(currency, amount, btnWheel->object());
  };
  const auto tell = [this](std::string_view text) { uiController->showMessage("تبريک", text); };

  switch (prize) {
    case WheelPrize::Chocolate: powerups::chocolate.add(store(), 5); return tell("5 آبنبات اضافه شد");
    case WheelPrize::DoubleTip: powerups::doubleTip.add(store(), 1); return tell("1 انعام دوبرابر اضافه شد");
    case WheelPrize::Lives: extendUnlimitedLives(); return tell("30 دقيقه بدون محدوديت بازي کن");
    case WheelPrize::Pack:
      powerups::fastAssistant.add(store(), 1);
      powerups::autoDeliver.add(store(), 1);
      tell("1 شاگرد سريع اضافه شد\n 1 تحويل اتوماتيک اضافه شد");
      return pay(Currency::Gem, 5);
    case WheelPrize::Coins: return pay(Currency::Coin, 300);
    case WheelPrize::AutoDeliver:
      powerups::autoDeliver.add(store(), 1);
      return tell("1 تحويل اتوماتيک اضافه شد");
    case WheelPrize::FastAssistant:
      powerups::fastAssistant.add(store(), 1);
      return tell("1 شاگرد سريع اضافه شد");
    case WheelPrize::Gems: return pay(Currency::Gem, 8);
  }
}

void WheelFortuneScript::extendUnlimitedLives() {
  const Moment end = readMoment(store(), keys::timeLimit);
  // Stored at once, so that leaving the scene before the server answers doesn't lose the prize. The running
  // period may have been told by the server, whose clock the device's may be far behind: it is bounded only
  // against the time source, here or at the next look.
  writeMoment(store(), keys::timeLimit, std::max(end, game().now()) + LifeController::unlimitedPeriod);
  startRoutine(uiController->getDataTime->IEGetDateTime([this, end](Moment now) {
    const Moment from = std::max(LifeController::unlimitedEnd(end, now), now);
    writeMoment(store(), keys::timeLimit, from + LifeController::unlimitedPeriod);
    uiController->lifeController->checkTimeLifeLimit();
  }));
}

}  // namespace kolvash
