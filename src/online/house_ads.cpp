/*
 * Plays the part of an ad network inside the game. Preparing a placement starts a load that ends a
 * frame later and reports to that placement's listener. Showing uses up the load, stops game time
 * and starts a countdown; closing gives the time back, starts the next load and tells a rewarded
 * placement's listener whether the ad was watched to its end.
 */
#include "online/house_ads.h"

#include "engine/game.h"
#include "engine/unicode.h"

namespace kolvash {

void HouseAds::prepare(const std::string& placement, bool rewarded) {
  slots_[placement].rewarded = rewarded;
  startRoutine(loadPlacement(placement));
}

void HouseAds::setListener(const std::string& placement, AdListener listener) {
  slots_[placement].listener = std::move(listener);
}

bool HouseAds::fails(const std::string& placement) const {
  return game().service<AdOutage>().placements.contains(placement);
}

Routine HouseAds::loadPlacement(std::string placement) {
  // The wait lets a caller set its listener after preparing the placement and still hear the
  // result.
  co_await nextFrame();
  Slot& slot = slots_[placement];
  slot.loaded = !fails(placement);
  if (slot.loaded && slot.listener.onLoaded) slot.listener.onLoaded(placement);
  if (!slot.loaded && slot.listener.onError) slot.listener.onError(placement, "no ad to show");
}

// Holds the ad weakly, so one that its owner drops before the next frame is skipped. A failing
// placement just stays unloaded, without a callback.
Routine HouseAds::loadNative(std::weak_ptr<NativeAd> wanted) {
  co_await nextFrame();
  const auto ad = wanted.lock();
  if (!ad || fails(ad->placement)) co_return;
  const Poster& poster = nextPoster();
  ad->description = poster.text;
  ad->icon = poster.sprite;
  ad->loaded = true;
  if (ad->onLoaded) ad->onLoaded();
}

// By the clock, so that scenes don't all open with the same one and the game's own chances stay as they are.
const HouseAds::Poster& HouseAds::nextPoster() {
  // With 3 posters and a first call at 7 seconds, the posters run 1, 2, 0. The list must not be
  // empty, because its size is the divisor.
  if (postersUsed_ == 0) postersUsed_ = static_cast<std::size_t>(game().unscaledTime());
  return posters[postersUsed_++ % posters.size()];
}

bool HouseAds::isLoaded(const std::string& placement) const {
  const auto slot = slots_.find(placement);
  return !showing_ && slot != slots_.end() && slot->second.loaded;
}

void HouseAds::show(const std::string& placement) {
  if (!isLoaded(placement)) return;
  slots_[placement].loaded = false;
  showing_ = placement;
  // The game stands still behind an ad, as it does when a network's video takes the screen.
  timeScaleBefore_ = std::exchange(game().timeScale, 0.f);

  const Poster& poster = nextPoster();
  imgPoster->setSprite(poster.sprite);
  txtTitle->setText(poster.title);
  txtText->setText(poster.text);
  card->show();
  countdown_ = startRoutine(countDown());
}

Routine HouseAds::countDown() {
  // Counts in unscaled time, since the time scale is 0 meanwhile. With 3 of 4 seconds left, the
  // bar is at 0.25.
  for (float left = duration; left > 0; left -= game().unscaledDeltaTime()) {
    imgProgress->fillAmount = 1 - left / duration;
    txtCountdown->setText(shape(static_cast<int>(std::ceil(left))));
    co_await nextFrame();
  }
  close(true);
}

void HouseAds::close(bool watched) {
  // An ad closes once, so a late press of the button can't report it a second time.
  if (!showing_) return;
  const std::string placement = *std::exchange(showing_, {});
  countdown_.stop();
  game().timeScale = timeScaleBefore_;
  card->hide();
  startRoutine(loadPlacement(placement));
  const Slot& slot = slots_[placement];
  if (slot.rewarded && slot.listener.onRewardedClosed) slot.listener.onRewardedClosed(placement, watched);
}

// An ad cut off here reports nothing and starts no new load.
void HouseAds::onDisable() {
  if (std::exchange(showing_, {})) game().timeScale = timeScaleBefore_;
}

}  // namespace kolvash
