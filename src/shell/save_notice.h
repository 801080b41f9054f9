// Tells the player, once a launch, what had to be mended when the saves were opened.
#pragma once

#include "engine/component.h"

namespace kolvash {

class UIController;

class SaveNotice : public Component {
public:
  Ref<UIController> uiController;

protected:
  void start() override;
};

}  // namespace kolvash
