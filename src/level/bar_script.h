// A bar that fills smoothly towards its target, and never empties.
#pragma once

#include "engine/image.h"

namespace kolvash {

class BarScript : public Component {
public:
  float fillAmount = 0;
  float lerpSpeed = 3;
  Ref<Image> content;

protected:
  void update() override;
};

}  // namespace kolvash
