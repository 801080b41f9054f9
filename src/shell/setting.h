// The settings panel: three sound switches, the gift-code phone with its rewards, and the ways to support.
#pragma once

#include <vector>

#include "engine/audio.h"
#include "engine/image.h"
#include "engine/label.h"
#include "engine/signal.h"

namespace kolvash {

class UIController;
namespace Tornelo {
class FetchGifts;
}

/// Lives on an object that is always live, apart from its panel.
class Setting : public Component {
public:
  struct SoundSwitch {
    MixerGroup group;
    Ref<Label> txtBtn;
    Ref<Image> imgBtn;
  };

  Ref<UIController> uiController;
  std::vector<SoundSwitch> switches;
  const Sprite* sprActive = nullptr;
  const Sprite* sprDeActive = nullptr;
  Color clrActive, clrDeactive;
  Ref<Tornelo::FetchGifts> giftService;

  void BtnChange(MixerGroup group);
  void OpenPhone();
  void ConnectToSupport();
  void SendEmail();

protected:
  void start() override;

private:
  void showSwitches();
  void Gifts_Collected(int category, int item);

  Subscription gifts_;
};

}  // namespace kolvash
