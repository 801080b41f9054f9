// Stands in for an advertising network: every ad is a card for a shop of the game's own bazaar.
#pragma once

#include <map>
#include <set>
#include <vector>

#include "engine/image.h"
#include "engine/label.h"
#include "platform/advertising.h"

namespace kolvash {

/// The placements that fail to load. A service of the game, for tests and development.
struct AdOutage {
  std::set<std::string> placements;
};

/// Lives on an object that stays live, apart from its card.
class HouseAds : public Component, public Advertising {
public:
  struct Poster {
    std::string sprite, title, text;
  };
  /// The seconds that a card shows before it closes by itself.
  static constexpr float duration = 4;

  std::vector<Poster> posters;
  Ref<Object> card;
  Ref<Image> imgPoster, imgProgress;
  Ref<Label> txtTitle, txtText, txtCountdown;

  /// The card's close button: the ad earns nothing.
  void closeEarly() { close(false); }

  void configure(const std::string&) override {}
  void prepareRewarded(const std::string& placement) override { prepare(placement, true); }
  void prepareInterstitial(const std::string& placement) override { prepare(placement, false); }
  void setListener(const std::string& placement, AdListener listener) override;
  bool isLoaded(const std::string& placement) const override;
  void show(const std::string& placement) override;
  void load(std::weak_ptr<NativeAd> ad) override { startRoutine(loadNative(std::move(ad))); }
  void recordClick(const NativeAd& ad) override { log("ad clicked: " + ad.placement); }

protected:
  void onDisable() override;

private:
  struct Slot {
    bool rewarded = false;
    bool loaded = false;
    AdListener listener;
  };

  void prepare(const std::string& placement, bool rewarded);
  Routine loadPlacement(std::string placement);
  Routine loadNative(std::weak_ptr<NativeAd> ad);
  bool fails(const std::string& placement) const;
  const Poster& nextPoster();
  Routine countDown();
  void close(bool watched);

  std::map<std::string, Slot> slots_;
  /// The placement whose card is up, and the time scale that the card interrupted.
  std::optional<std::string> showing_;
  float timeScaleBefore_ = 1;
  RoutineHandle countdown_;
  std::size_t postersUsed_ = 0;
};

}  // namespace kolvash
