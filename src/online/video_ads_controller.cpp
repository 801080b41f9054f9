/*
 * Prepares a scene's ad placements, shows one if it is loaded, and gives the reward when its video
 * closes. The start method must come first: it configures the network and ties each rewarded
 * placement to rewardedClosed. The show methods grant nothing themselves; that listener tells from
 * the placement what was earned. The native ad takes a path of its own, where loadNative asks for
 * it, its callback fills the panel, and a tap asks for the next.
 */
#include "online/video_ads_controller.h"

#include "engine/game.h"
#include "engine/unicode.h"
#include "progression/daily_achivment_manager.h"
#include "progression/day_tasks.h"
#include "progression/finish_gift.h"
#include "progression/life_controller.h"
#include "progression/wheel_fortune_script.h"
#include "shell/settings.h"
#include "shell/ui_controller.h"

namespace kolvash {

const AdIdentifiers& VideoAdsController::ids() const { return game().service<Settings>().ads; }

void VideoAdsController::start() {
  network->configure(ids().application);
  const auto logFailure = [this](const std::string& placement, const std::string& reason) {
    log("placement: " + placement + " error: " + reason);
  };
  // Each listener gets its own copy of logFailure, so the callbacks don't depend on this method's
  // locals.
  const auto prepareVideo = [&](const std::string& placement) {
    network->prepareRewarded(placement);
    network->setListener(placement, {logFailure, [this](const std::string&) { log("Loaded"); },
                                     std::bind_front(&VideoAdsController::rewardedClosed, this)});
  };

  if (isMain) {
    prepareVideo(ids().lifeReward);
    prepareVideo(ids().freespin);
    network->prepareInterstitial(ids().fullMain);
    // A full-screen ad earns nothing, so only its errors are listened for.
    network->setListener(ids().fullMain, {logFailure});
  }
  if (panelNative) {
    panelNative->hide();
    loadNative();
  }
  if (isCore) {
    prepareVideo(ids().finishreward);
    prepareVideo(ids().forcedVideos);
  }
}

bool VideoAdsController::showIfLoaded(const std::string& placement) {
  if (!network->isLoaded(placement)) return false;
  network->show(placement);
  return true;
}

void VideoAdsController::showLifeReward() { showIfLoaded(ids().lifeReward); }
void VideoAdsController::showFreeSpin() { showIfLoaded(ids().freespin); }
void VideoAdsController::showFinishReward() { showIfLoaded(ids().finishreward); }
void VideoAdsController::showForcedInterstitialVideos() { showIfLoaded(ids().forcedVideos); }

void VideoAdsController::BtnFinishReward(int indexGift) {
  uiController->click->play();
  finishRewardLoad(indexGift);
}

void VideoAdsController::finishRewardLoad(int indexGift) {
  // The closing callback brings only a placement, so the gift's index must be kept before the
  // video starts. It is set even if no video is loaded.
  gift_ = indexGift;
  showFinishReward();
}

void VideoAdsController::showFullMainAd() {
  // The button rests only after an ad was really shown; otherwise it stays for another try.
  if (showIfLoaded(ids().fullMain)) startRoutine(restFullMainButton());
}

Routine VideoAdsController::restFullMainButton() {
  btnFullMain->hide();
  co_await seconds(8);
  btnFullMain->show();
}

// The waiting panel goes before the reward is looked at, so that a video closed early doesn't
// leave it up. The forced videos have no branch of their own here.
void VideoAdsController::rewardedClosed(const std::string& placement, bool rewardEarned) {
  uiController->panelWait->hide();
  if (!rewardEarned) return;
  if (isMain && placement == ids().lifeReward) {
    LifeAddEnded();
  } else if (isMain && placement == ids().freespin) {
    // The wheel starts whether or not the day task counted this video.
    if (countDayTask(store(), DayEvent::WheelVideo)) uiController->dailyAchivmentManager->CheckDayTasks();
    uiController->wheelOfFurtune->WheelStart();
  } else if (isCore && placement == ids().finishreward) {
    uiController->finishGift->getGift(gift_);
  }
}

void VideoAdsController::LifeAddEnded() { uiController->lifeController->GiftDecTimeHeart(); }

void VideoAdsController::loadNative() {
  // Replacing the pointer drops the former ad, and as the network is given only a weak pointer, a
  // load still under way for it has nothing left to fill.
  nativeAd_ = std::make_shared<NativeAd>(NativeAd{ids().nativeMain, [this] { startRoutine(showNative()); }});
  network->load(nativeAd_);
}

Routine VideoAdsController::showNative() {
  // Copied before the wait, since a tap within that second can put a new, still unfilled ad in
  // nativeAd_.
  const std::string icon = nativeAd_->icon;
  txtNative->setText(shape(fixNativeText(nativeAd_->description)));
  co_await seconds(1);
  iconTablo->sprite = icon.empty() ? nullptr : game().sprite(icon);
  panelNative->show();
}

void VideoAdsController::ShowNativeMain() {
  // The click must be recorded before loadNative replaces the ad that was tapped.
  if (nativeAd_->loaded) network->recordClick(*nativeAd_);
  loadNative();
}

std::string VideoAdsController::fixNativeText(std::string_view text) {
  std::u32string letters = toCodePoints(text);
  // Positions count code points from 0, so no letter is split. In a text of 60 with its first such
  // space at 44, that space becomes space, newline, space, making 62; a text of 47 is never
  // broken.
  const std::size_t space = letters.find(U' ', 40);
  if (letters.size() >= 48 && space != std::u32string::npos) letters.replace(space, 1, U" \n ");
  return toUtf8(letters);
}

}  // namespace kolvash
