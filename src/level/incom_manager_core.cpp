/*
 * Takes a level's payments and turns them into what the player sees and what is saved. A payment
 * enters through `addCoin`, which works from totals already updated, refills the bar, starts the
 * coin animation and calls `award` for stars whose threshold is now met. `award` keeps the best
 * result in the store and, with the first star, opens the next level. The last star's threshold is
 * the full scale for both the bar and its marks.
 */
#include "level/incom_manager_core.h"

#include <algorithm>

#include "engine/audio.h"
#include "engine/game.h"
#include "engine/label.h"
#include "engine/unicode.h"
#include "level/bar_script.h"
#include "level/customer_fruit.h"
#include "level/main_class_core.h"
#include "progression/day_tasks.h"
#include "shell/keys.h"
#include "stations/core_powerup.h"

namespace kolvash {

void IncomManagerCore::start() {
  // With 400 coins for the last star, a star at 100 sits at 100 * 243.2 / 400 = 60.8.
  for (Star& star : stars) star.marker->position = {star.coinNeeded * barWidth / stars[2].coinNeeded, 0.7f};
}

int IncomManagerCore::starCount() const { return std::ranges::count(stars, true, &Star::reached); }

void IncomManagerCore::addCoin(int indexStore) {
  coinBar->fillAmount = static_cast<float>(totalIncome) / stars[2].coinNeeded;
  startRoutine(coinAnimation(indexStore));
  countDayTask(store(), DayEvent::Payment, {.coins = eachCustomerIncome});
  raiseAchievements(store(), {1, 5, 19});
  // One large payment may pass several thresholds, so all three are checked; `reached` keeps a
  // star from being awarded twice.
  for (int index = 0; index < 3; ++index) {
    if (!stars[index].reached && totalIncome >= stars[index].coinNeeded) award(index);
  }
}

void IncomManagerCore::award(int starIndex) {
  Star& star = stars[starIndex];
  star.reached = true;
  star.audio->play();
  star.starDeactive->hide();
  star.star->show();
  star.starParticle->show();

  const int level = hub->customerFruit->levelNumber();
  const std::string starsKey = keys::starsLevel(level);
  // A replay can't lower the record: index 1 stores 2 only over a stored 0 or 1.
  if (store().getInt(starsKey) <= starIndex) store().setInt(starsKey, starIndex + 1);
  // Winning an older level again leaves the progress alone.
  if (starIndex == 0 && level == store().getInt(keys::maxLevel, 1)) {
    store().setInt(keys::maxLevel, level + 1);
    game().analytics().progressionEvent(Analytics::Progression::Complete, "Lvl " + std::to_string(level),
                                        store().getInt(keys::coin, 5000));
  }
}

Routine IncomManagerCore::coinAnimation(int indexStore) {
  if (hub->isOpen(indexStore)) {
    coin->show();
    cash->setShown(hub->corePowerup->powerupTipAmount == 2);
    co_await seconds(1);
    particleCoin->show();
    coinCollectAudio->play();
    co_await seconds(1);
    hideCoins();
  }
  // Read after the waits, so payments made meanwhile are included; without an open station it
  // changes at once.
  nowIncomeTxt->setText(amount(totalIncome));
}

void IncomManagerCore::hideCoins() {
  coin->hide();
  particleCoin->hide();
  cash->hide();
}

}  // namespace kolvash
