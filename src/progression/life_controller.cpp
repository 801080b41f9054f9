/*
 * Keeps the count of lives and two clocks in the store, one for the next life and one for
 * unlimited lives, and draws both on the heart rows. Changes that depend on the time go through
 * askTime, and the work is done in its callback. refillAt is the centre: it either grants a due
 * life and checks again, or starts a countdown, whose end leads back to it through CheckTimeLife.
 * SetHearts redraws from the store after a change.
 */
#include "progression/life_controller.h"

#include <fmt/core.h>

#include <algorithm>
#include <climits>

#include "engine/button.h"
#include "engine/game.h"
#include "engine/image.h"
#include "progression/daily_achivment_manager.h"
#include "progression/day_tasks.h"
#include "progression/notification_example.h"
#include "shell/get_date_time.h"
#include "shell/keys.h"
#include "shell/moment.h"
#include "shell/ui_controller.h"

namespace kolvash {
namespace {

constexpr std::chrono::seconds refillInterval{LifeController::secondsPerLife};

/// The stored end, bounded and written back.
Moment unlimitedUntil(Store& store, Moment now) {
  return readDue(store, keys::timeLimit, now, LifeController::unlimitedPeriod,
                 2 * LifeController::unlimitedPeriod);
}

std::string minutesAndSeconds(long long time) {
  // Whole hours are dropped: 125 seconds give 02:05, and so do 3725.
  return fmt::format("{:02}:{:02}", time % 3600 / 60, time % 60);
}

}  // namespace

void LifeController::start() {
  SetHearts();
  CheckTimeLife(false);
  checkTimeLifeLimit();
}

Moment LifeController::unlimitedEnd(Moment stored, Moment now) {
  return boundedDue(stored, now, unlimitedPeriod, 2 * unlimitedPeriod);
}

int LifeController::maximum() const { return chosenAssistant(game()).life; }

// The bound is the number of slots, not maximum(), since bought lives may lie above what the
// assistant allows.
int LifeController::lives() const { return std::clamp(store().getInt(keys::life, maximum()), 0, heartSlots); }

void LifeController::askTime(std::function<void(Moment)> answer) {
  startRoutine(uiContorller->getDataTime->IEGetDateTime([this, answer = std::move(answer)](Moment now) {
    // Kept with the real time of its arrival and before the callback runs, so that sourceNow can
    // carry the answer forward without asking again.
    answered_.emplace(now, game().realTime());
    answer(now);
  }));
}

Moment LifeController::sourceNow() const {
  if (!answered_) return game().now();
  const auto& [moment, at] = *answered_;
  // An answer of 12:00:00 that came at real time 50 gives 12:00:30 at real time 80.7. Before the
  // first answer the game's own clock has to do.
  return moment +
         std::chrono::floor<std::chrono::seconds>(std::chrono::duration<double>(game().realTime() - at));
}

bool LifeController::canEnterLevel() const {
  return lives() > 0 || readMoment(store(), keys::timeLimit) >= sourceNow();
}

void LifeController::spendLife() {
  askTime([this](Moment now) {
    // Looked at when the answer arrives, not when the level asked, so the life is judged by the
    // state at that moment. Nothing is spent while the unlimited time runs.
    if (unlimitedUntil(store(), now) >= now || lives() == 0) return;
    // Below the maximum the clock runs already, and lives bought above it don't come back.
    if (lives() == maximum()) writeMoment(store(), keys::timeLife, now + refillInterval);
    store().setInt(keys::life, lives() - 1);
    SetHearts();
    // The empty slot has moved, so the countdown must start again for the new count.
    refillAt(now, false);
  });
}

void LifeController::SetHearts() {
  const int max = maximum(), life = lives();
  store().setInt(keys::maxLife, max);
  // Writes the bounded count back, which also stores the maximum when no count was there yet.
  store().setInt(keys::life, life);
  for (const HeartRow& row : rows) {
    for (int i = 0; i < heartSlots; ++i) {
      const HeartSlot& slot = row.slots[i];
      // Undoes the partial fill and the paleness that the refill animation leaves on a heart.
      slot.heart->fillAmount = 1;
      slot.heart->object().opacity = 1;
      slot.heart->object().setShown(i < life);
      slot.heartBg->setShown(i < max);
      // The first empty slot keeps its label, because a running countdown may be using it.
      if (i < life) slot.objTimeLife->hide();
    }
  }
  const bool missing = life < max;
  objRefilling->setShown(missing);
  objFull->setShown(!missing);
  btnBuyHeart->interactable = missing;
  if (btnVideo) btnVideo->interactable = missing;
}

void LifeController::CheckTimeLife(bool decTime) {
  if (lives() < maximum()) return askTime([this, decTime](Moment now) { refillAt(now, decTime); });
  stopCountdown();
  SetHearts();
}

// The store is read only when the time is known, so checks that overlap can't grant one life twice.
void LifeController::refillAt(Moment now, bool decTime) {
  if (lives() >= maximum()) return;
  // A clock that was set back doesn't make the wait longer than a whole interval.
  const Moment due = boundedDue(readMoment(store(), keys::timeLife), now, refillInterval);
  if (due > now) {
    writeMoment(store(), keys::timeLife, due);
    // The old countdown goes first, so that one countdown and one animation run at a time.
    stopCountdown();
    lastRoutine_ = startRoutine(IETimerLife((due - now).count(), lives()));
    announceFullLives((due - now).count());
    return;
  }
  // Counting on from the old due time pays for a long absence: with the due time two and a half
  // intervals past, the repeated checks grant three lives, as far as the maximum allows. With
  // decTime the next interval starts now instead.
  writeMoment(store(), keys::timeLife, (decTime ? now : due) + refillInterval);
  store().setInt(keys::life, lives() + 1);
  SetHearts();
  // Goes round again until the next life lies in the future or none is missing.
  CheckTimeLife(false);
}

void LifeController::announceFullLives(long long secondsToNext) {
  // With 2 of 5 lives and 100 seconds to the next, two more whole intervals follow, so the delay
  // is 100 + 2 * secondsPerLife.
  const long long delay = secondsToNext + (maximum() - lives() - 1) * secondsPerLife;
  NotificationExample::invite(game(), NotificationExample::livesId,
                              static_cast<int>(std::min<long long>(delay, INT_MAX)), "جون هات پر شدند");
}

void LifeController::stopCountdown() {
  lastRoutine_.stop();
  lastRoutineLifeAnim_.stop();
  for (const HeartRow& row : rows) {
    for (const HeartSlot& slot : row.slots) slot.objTimeLife->hide();
  }
}

// Lives follow real time, so their clocks go on in a pause, over which the lives panel may lie, and count
// the time that the device slept.
Routine LifeController::countDown(long long deltaTime, std::function<void(long long)> show) {
  const double end = game().realTime() + static_cast<double>(deltaTime);
  for (; deltaTime > 0; deltaTime = game().realSecondsUntil(end)) {
    show(deltaTime);
    co_await realSeconds(1);
  }
}

// The slot is the count of lives at the start of the countdown, which is the index of the first
// empty heart.
void LifeController::showCountdown(int slot, long long secondsLeft) {
  const std::string text = minutesAndSeconds(secondsLeft);
  for (const HeartRow& row : rows) {
    row.slots[slot].objTimeLife->setShown(secondsLeft > 0);
    row.slots[slot].txtTimeLife->setText(text);
  }
  txtTimeRemainLifePanel->setText(text);
  imgSliderPanel->fillAmount = std::min(1.f, static_cast<float>(secondsLeft) / secondsPerLife);
}

Routine LifeController::IETimerLife(long long deltaTime, int life) {
  SetHearts();
  lastRoutineLifeAnim_ = startRoutine(IELifeAnim(life));
  const std::function<void(long long)> show = [this, life](long long left) { showCountdown(life, left); };
  co_await countDown(deltaTime, show);
  // Hides the labels and empties the bar before the check, whose answer may take a while.
  show(0);
  CheckTimeLife(false);
}

Routine LifeController::IELifeAnim(int index) {
  constexpr int steps = 20;
  // Fills the heart in 21 frames, from 0 to 20 twentieths, and starts over until the count of
  // lives changes.
  for (int step = 0; lives() == index; step = (step + 1) % (steps + 1)) {
    for (const HeartRow& row : rows) {
      // Pale, so that it is not taken for a life.
      row.slots[index].heart->object().show().opacity = 0.5f;
      row.slots[index].heart->fillAmount = static_cast<float>(step) / steps;
    }
    co_await seconds(0.05);
  }
  SetHearts();
}

void LifeController::checkTimeLifeLimit() {
  askTime([this](Moment now) {
    // Stopped inside the callback, so that when two requests overlap the later answer replaces the
    // earlier countdown.
    lastTimeLimit_.stop();
    lastTimeLimit_ = startRoutine(ieTimer((unlimitedUntil(store(), now) - now).count()));
  });
}

Routine LifeController::ieTimer(long long deltaTime) {
  // With an end that has passed the difference is zero or negative: the plain hearts show and the
  // countdown is left at once.
  showUnlimited(deltaTime > 0);
  const std::function<void(long long)> show = [this](long long left) {
    const std::string text = clockText(left);
    for (const HeartRow& row : rows) row.txtTimeLimitLife->setText(text);
  };
  co_await countDown(deltaTime, show);
  showUnlimited(false);
}

void LifeController::showUnlimited(bool unlimited) {
  for (const HeartRow& row : rows) {
    row.heart->setShown(!unlimited);
    row.heartLimit->setShown(unlimited);
  }
}

void LifeController::OpenPanelHeart() {
  if (lives() < maximum()) panelHeart->show();
}

void LifeController::BuyHeart() {
  const int gems = store().getInt(keys::gem, 4);
  if (gems < refillPrice) return uiContorller->showNotEnough(Currency::Gem);
  store().setInt(keys::gem, gems - refillPrice);
  uiContorller->SetText();
  uiContorller->upgrade->play();
  // Fills all the slots, which can be more than maximum(); CheckTimeLife then finds nothing
  // missing and stops the countdown.
  store().setInt(keys::life, heartSlots);
  writeMoment(store(), keys::timeLife, game().now() + refillInterval);
  CheckTimeLife(true);
  if (countDayTask(store(), DayEvent::LivesBought) && uiContorller->dailyAchivmentManager) {
    uiContorller->dailyAchivmentManager->CheckDayTasks();
  }
}

void LifeController::GiftDecTimeHeart() {
  // The gift shortens the current wait. If that makes the life due, the next interval starts from
  // now, so what is left of the gift doesn't carry over to another life.
  writeMoment(store(), keys::timeLife, readMoment(store(), keys::timeLife) - videoGift);
  panelHeart->hide();
  CheckTimeLife(true);
}

}  // namespace kolvash
