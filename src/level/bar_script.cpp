/*
 * Moves the image's fill part of the remaining way each frame, and only upwards.
 */
#include "level/bar_script.h"

#include "engine/game.h"

namespace kolvash {

void BarScript::update() {
  if (fillAmount <= content->fillAmount) return;
  const float step = std::min(1.f, game().deltaTime() * lerpSpeed);
  content->fillAmount = std::min(1.f, std::lerp(content->fillAmount, fillAmount, step));
}

}  // namespace kolvash
