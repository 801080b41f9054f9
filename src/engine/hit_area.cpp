/*
 * Compares a zone's world rectangle with those of its colliders and reports changes alone; an
 * inactive collider counts as outside.
 */
#include "engine/hit_area.h"

namespace kolvash {

void TriggerZone::lateUpdate() {
  const Rect own = worldArea();
  for (auto& [collider, inside] : watched_) {
    const bool overlaps = collider->active() && !own.intersection(collider->worldArea()).empty();
    if (std::exchange(inside, overlaps) == overlaps) continue;
    if (const auto& report = overlaps ? onEnter : onExit) report(*collider);
  }
}

}  // namespace kolvash
