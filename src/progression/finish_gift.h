// The gift of a level's first win: drawn by chance, and paid after a video.
#pragma once

#include "engine/button.h"
#include "engine/label.h"
#include "progression/reward_tables.h"

namespace kolvash {

class UIController;
class VideoAdsController;

class FinishGift : public Component {
public:
  std::vector<Gift> gifts;
  Ref<Button> btnGift;
  Ref<Label> txtValue;
  Ref<Object> imgCoin, imgGem;
  Ref<VideoAdsController> videoAdsController;
  Ref<UIController> uiController;

  /// Draws a row and offers it; a draw that no row takes offers nothing.
  void setGift();
  void setGiftCoinOrGem(int indexGift);
  /// Pays only while the offer stands.
  void getGift(int indexGift);
};

}  // namespace kolvash
