/*
 * Draws one map button as played, current or locked by comparing its level with the highest one
 * reached, and answers its tap. That highest level is read once, at the start, and a later
 * enabling redraws from the same number. A one-time animation spends its stored flag as it begins,
 * so the next redraw goes straight to the final look.
 */
#include "shell/level_button.h"

#include "engine/game.h"
#include "shell/catalog.h"
#include "shell/keys.h"
#include "shell/level_controller.h"
#include "shell/level_table.h"
#include "shell/ui_controller.h"
#include "tutorial/main_help.h"

namespace kolvash {

void LevelButton::start() {
  // At least 1, since 0 is what tells onEnable that start hasn't run yet.
  maxLevel_ = std::max(1, store().getInt(keys::maxLevel, 1));
  // The effects have to exist before showState, because showCurrent uses them without a check.
  if (level == maxLevel_) game().instantiate(addCurrentEffects);
  showState();
}

// Leaving the page ends an animation half-way, so the button comes back in its final look.
void LevelButton::onEnable() {
  if (maxLevel_ > 0) showState();
}

void LevelButton::showState() {
  btnLevel->interactable = level <= maxLevel_;
  number->setShown(level < maxLevel_);
  objStars->setShown(level < maxLevel_);
  imgBtn->sprite = sprGoing;
  if (level < maxLevel_) showPlayed();
  if (level == maxLevel_) showCurrent();
}

bool LevelButton::takeTurn(const std::string& playedKey) {
  if (store().getBool(playedKey)) return false;
  store().setBool(playedKey, true);
  return true;
}

void LevelButton::showPlayed() {
  imgBtn->sprite = sprPlayed;
  const int stars = starsOf(store(), level);
  if (takeTurn(keys::animStarsLevel(level))) {
    startRoutine(ieStartAnim(stars, objStars->get<Animator>()));
  } else {
    for (int star = 0; star < stars; ++star) fillStar[star]->show();
  }
}

Routine LevelButton::ieStartAnim(int stars, Animator* animator) {
  co_await seconds(1);
  if (stars > 0) animator->play(std::to_string(stars) + "starScale");
}

void LevelButton::showCurrent() {
  // The level is tested first, so that level 1, with no level before it, neither waits for stars
  // nor spends a flag.
  if (level >= 2 && takeTurn(keys::animOpenLevel(level))) {
    startRoutine(ieAnimationUnlockLevel());
    return;
  }
  imgBtn->sprite = sprOnPlay;
  anim->play("play");
  particlePlay1->show();
  particlePlay2->show();
}

Routine LevelButton::ieAnimationUnlockLevel() {
  co_await seconds(1);
  // The stars of the level before light up first.
  static constexpr double starTimes[] = {0.67, 1.34, 2};
  // After two stars this waits another 1.34 s, so the unlocking begins 2.34 s into the routine.
  // Without stars the wait is skipped, as the index would be -1.
  if (const int stars = starsOf(store(), level - 1); stars > 0) co_await seconds(starTimes[stars - 1]);
  particlePlay1->show();
  animParticleMagicGlow->play("unlockLevel");
  animImgBtn->play("unlock");
  game().playSound("ui/unlock");
  co_await seconds(0.34);
  imgBtn->sprite = sprOnPlay;
  co_await seconds(2.2);
  particlePlay2->show();
  anim->play("play");
}

void LevelButton::btnClick() {
  UIController& ui = *levelController->uiController;
  // Tested first, because the level table would answer a level past the last one with the last
  // one's plan.
  if (level > lastLevel) return ui.showMessage("به زودي", "اين مرحله به زودي به بازي اضافه مي شود");
  if (!levelController->shopIsOpen(level)) {
    return ui.showMessage("تذکر", "تعداد ستاره های کسب شده شما\n برای ورود به فروشگاه کمتر از حد مجاز است");
  }
  levelController->mainHelp->levelChosen();
  levelController->openPanelLevel(level);
}

}  // namespace kolvash
