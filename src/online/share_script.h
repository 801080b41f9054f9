// Invites friends through any app, with a picture of the screen and the player's invite code.
#pragma once

#include "engine/component.h"

namespace kolvash {

class UIController;

class ShareScript : public Component {
public:
  /// Tells the player where things went on a device without a share sheet.
  Ref<UIController> uiController;

  void OnShareButtonClick();

private:
  Routine TakeSSAndShare(std::string shareMessage);
};

}  // namespace kolvash
