// The settings panel's three sound switches.
#pragma once

#include <vector>

#include "engine/audio.h"
#include "engine/image.h"
#include "engine/label.h"

namespace kolvash {

class UIController;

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

  void BtnChange(MixerGroup group);

protected:
  void start() override;

private:
  void showSwitches();
};

}  // namespace kolvash
