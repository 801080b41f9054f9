// What the game asks of an advertising network. A placement is the network's name for a place for an ad.
#pragma once

#include <functional>
#include <memory>
#include <string>

namespace kolvash {

/// Any of these may be left empty.
struct AdListener {
  std::function<void(const std::string& placement, const std::string& reason)> onError;
  std::function<void(const std::string& placement)> onLoaded;
  std::function<void(const std::string& placement, bool rewardEarned)> onRewardedClosed;
};

/// An ad that the game draws itself.
struct NativeAd {
  std::string placement;
  std::function<void()> onLoaded;
  bool loaded = false;
  std::string description;
  /// A sprite's name; empty when it has no icon.
  std::string icon;
};

class Advertising {
public:
  virtual ~Advertising() = default;

  virtual void configure(const std::string& applicationId) = 0;
  // A prepared placement loads in the background, and again after each showing.
  virtual void prepareRewarded(const std::string& placement) = 0;
  virtual void prepareInterstitial(const std::string& placement) = 0;
  virtual void setListener(const std::string& placement, AdListener listener) = 0;
  virtual bool isLoaded(const std::string& placement) const = 0;
  virtual void show(const std::string& placement) = 0;

  /// Fills the ad in, unless it is dropped first.
  virtual void load(std::weak_ptr<NativeAd> ad) = 0;
  virtual void recordClick(const NativeAd& ad) = 0;
};

}  // namespace kolvash
