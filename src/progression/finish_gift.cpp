/*
 * Offers a random gift on a button, whose click hands the row's index to the video controller;
 * getGift pays that row into the stored coins or gems.
 */
#include "progression/finish_gift.h"

#include <algorithm>

#include "engine/game.h"
#include "engine/unicode.h"
#include "online/video_ads_controller.h"
#include "shell/balance.h"
#include "shell/keys.h"
#include "shell/ui_controller.h"

namespace kolvash {

void FinishGift::setGift() {
  const int draw = game().random().range(100, 10000) % 100;
  // The chances work as running totals in rising order: with 30 and 70, a draw of 29 takes the
  // first row, 30 the second, and 70 none.
  const auto row = std::ranges::find_if(gifts, [&](const Gift& gift) { return gift.chance > draw; });
  if (row != gifts.end()) setGiftCoinOrGem(static_cast<int>(row - gifts.begin()));
}

void FinishGift::setGiftCoinOrGem(int indexGift) {
  const Gift& gift = gifts[indexGift];
  txtValue->setText("+" + amount(gift.value));
  imgCoin->setShown(gift.isCoin);
  imgGem->setShown(!gift.isCoin);
  btnGift->onClick = [this, indexGift] { videoAdsController->BtnFinishReward(indexGift); };
  btnGift->object().show();
}

void FinishGift::getGift(int indexGift) {
  if (!btnGift->object().shown()) return;
  // Hidden before paying, so a second call for the same offer pays nothing.
  btnGift->object().hide();
  const Gift& gift = gifts[indexGift];
  addBalance(store(), gift.isCoin ? keys::coin : keys::gem, gift.value);
  uiController->showMessage("تبريک",
                            amount(gift.value) + (gift.isCoin ? " سکه اضافه شد" : " الماس اضافه شد"));
}

}  // namespace kolvash
