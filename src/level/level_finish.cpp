// The end of a level: what it grants, and how the finish panel tells it.
#include "engine/button.h"
#include "engine/game.h"
#include "engine/label.h"
#include "engine/unicode.h"
#include "level/audio_manager.h"
#include "level/customer_fruit.h"
#include "level/incom_manager_core.h"
#include "level/main_class_core.h"
#include "level/time_manager.h"
#include "online/video_ads_controller.h"
#include "progression/day_tasks.h"
#include "progression/finish_gift.h"
#include "shell/balance.h"
#include "shell/keys.h"
#include "stations/assistant_fruit.h"

namespace kolvash {

void MainClassCore::finishGame() {
  // A pause taken in the frame in which the level ends would leave the finish panel and its retry frozen.
  if (pausePanel->shown()) resumeGame();
  // The countdown may itself be the caller; both of the clock's routines end here.
  hub->timeRef->stop();
  for (const auto& sounds : hub->audioManager) sounds->DisableToolsSound();
  hub->assistantFruit->CleanWithOutAchievement();
  marketCollider(false);
  DeactivePanelMarket();
  DeactiveCharacter();
  finishPanel->show();
  // `exchange` sets the flag and returns its old value, so a repeated call tidies the scene again
  // but pays and records nothing. `pauseBehindPanel` reads the flag too, to leave time running.
  if (std::exchange(isFinishGame, true)) return;

  const CustomerFruit& customers = *hub->customerFruit;
  const int income = hub->incomeRef->totalIncome;
  const int starCount = hub->incomeRef->starCount();
  // Of 12 customers with 9 done, 3 remain; a win counts as `allServed` only when this is 0.
  const int unserved = customers.countCustomers - customers.countCustomerDone;
  txtWin->setShown(starCount > 0);
  txtLose->setShown(starCount == 0);
  customerSatisfiedCountTxt->setText(amount(customers.countCustomerDone));
  customerUnsatisfiedCountTxt->setText(amount(unserved));
  // The income is paid on a loss as well, before the branches, so the failure event reports the
  // new balance.
  const int balance = addBalance(store(), keys::coin, income, 10);

  if (starCount > 0) {
    // It begins with a wait of a second, so the gifts below are settled before the win sound.
    startRoutine(starAnimation());
    grantLevelGift(customers.levelNumber());
    offerFinishGift(customers.levelNumber());
    countDayTask(store(), DayEvent::LevelWon,
                 {.stars = starCount, .allServed = unserved == 0, .boutique = hub->inBoutique()});
  } else {
    winLoseAudioSource->clip = loseSound;
    winLoseAudioSource->play();
    startRoutine(counterCoin(income));
    game().analytics().progressionEvent(Analytics::Progression::Fail,
                                        "Lvl " + std::to_string(customers.levelNumber()), balance);
    countDayTask(store(), DayEvent::LevelLost);
  }
}

void MainClassCore::DeactivePanelMarket() {
  // Both stations are put away, whichever of them is open.
  for (const int station : {0, 1}) {
    panels[station]->hide();
    hub->btnTrashes[station]->object().hide();
    btnBacks[station]->hide();
  }
  for (Object* object : panelDontDeactives) object->hide();
  hub->objNumberCustomer->hide();
}

void MainClassCore::DeactiveCharacter() {
  hub->customerFruit->exitWhenLevelDone();
  for (const auto& panel : hub->panelCustomer) panel->hide();
}

void MainClassCore::grantLevelGift(int levelNumber) {
  const std::string granted = keys::giftLevel(levelNumber);
  // Levels without a gift have 0 here, and a level won before has its flag set; neither pays.
  if (giftLevel <= 0 || store().getBool(granted)) return;
  store().setBool(granted, true);
  addBalance(store(), keys::coin, giftLevel, 10);
  txtGift->setText(amount(giftLevel));
  objGift->show();
}

void MainClassCore::offerFinishGift(int levelNumber) {
  const std::string offered = keys::giftFinish(levelNumber);
  // Marked when it is offered, not when it is taken, so a later win of the same level doesn't
  // offer it again.
  if (store().getBool(offered)) return;
  store().setBool(offered, true);
  finishGift->setGift();
}

Routine MainClassCore::starAnimation() {
  co_await seconds(1);
  winLoseAudioSource->clip = winSound;
  winLoseAudioSource->play();
  co_await seconds(0.5);
  ShowForcedInterstitialVideos();
  conffeti->show();
  co_await seconds(1);
  // Runs beside the star loop, so the coins count up while the stars appear.
  startRoutine(counterCoin(hub->incomeRef->totalIncome));
  for (int index = 0; index < hub->incomeRef->starCount(); ++index) {
    const FinishStar& star = stars[index];
    star.star->object().show();
    star.star->play("star" + std::to_string(index + 1));
    co_await seconds(0.5);
    star.particle->show();
    star.audio->play();
    // Cuts off the previous star's sound as the next one starts; the last star's plays out.
    if (index > 0) stars[index - 1].audio->stop();
  }
}

void MainClassCore::ShowForcedInterstitialVideos() {
  // `award` has raised `maxLevel` by now, so the first win of level 3 already reads 4 and passes.
  // An absent key reads as 1.
  if (store().getInt(keys::maxLevel, 1) >= 4) videoAdsController->showForcedInterstitialVideos();
}

Routine MainClassCore::counterCoin(int target) {
  // A target of 100 shows 0, 3, 6 and so on up to 99, and the line after the loop sets the exact
  // 100. A target of 0 skips the loop and shows 0 straight away.
  for (int shown = 0; shown < target; shown += 3) {
    totalIncomeTxt->setText(amount(shown));
    co_await seconds(0.01);
  }
  totalIncomeTxt->setText(amount(target));
}

}  // namespace kolvash
