/*
 * Turns a pointer's place along the track into a value, and the value into the handle's place.
 */
#include "engine/slider.h"

namespace kolvash {

Vec2 Slider::travel() const {
  return size.x >= size.y ? Vec2{size.x - handleLength, 0} : Vec2{0, size.y - handleLength};
}

void Slider::pointerDrag(Vec2 point) {
  const Vec2 local = object().worldTransform().undo(point);
  const Vec2 track = travel();
  if (track.length() == 0) return;
  // On a track of 200, a pointer 50 right of the middle gives 0.75.
  value = std::clamp(0.5f + (track.x != 0 ? local.x / track.x : local.y / track.y), 0.f, 1.f);
  if (onChange) onChange(value);
}

void Slider::pose() {
  if (handle) handle->position = travel() * (value - 0.5f);
}

}  // namespace kolvash
