// The places where the game shows ads, and what a video that is watched to its end earns.
#pragma once

#include "engine/image.h"
#include "engine/label.h"
#include "platform/advertising.h"

namespace kolvash {

class UIController;
struct AdIdentifiers;

/// An ad that is not loaded is simply not shown.
class VideoAdsController : public Component {
public:
  /// Which placements it prepares: the main scene's, a shop scene's.
  bool isMain = false;
  bool isCore = false;
  Ref<Advertising> network;
  Ref<UIController> uiController;
  Ref<Object> btnFullMain;
  Ref<Object> panelNative;
  Ref<Label> txtNative;
  Ref<Image> iconTablo;

  void BtnLife() { showLifeReward(); }
  void BtnWheelVideo() { showFreeSpin(); }
  void BtnFinishReward(int indexGift);
  /// The same without the click.
  void finishRewardLoad(int indexGift);

  void showLifeReward();
  void showFreeSpin();
  void showFinishReward();
  void showForcedInterstitialVideos();
  void showFullMainAd();
  /// A tap on the native ad.
  void ShowNativeMain();
  /// The life video's reward.
  void LifeAddEnded();

  /// Breaks a long text once, at its first space from the fortieth character on.
  static std::string fixNativeText(std::string_view text);

protected:
  void start() override;

private:
  const AdIdentifiers& ids() const;
  bool showIfLoaded(const std::string& placement);
  void rewardedClosed(const std::string& placement, bool rewardEarned);
  Routine restFullMainButton();
  void loadNative();
  Routine showNative();

  std::shared_ptr<NativeAd> nativeAd_;
  /// The finish gift that was asked for last.
  int gift_ = 0;
};

}  // namespace kolvash
