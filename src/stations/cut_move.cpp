/*
 * Slides an object to and fro along a track and picks its sprite by the zone flags that the
 * trigger events keep.
 */
#include "stations/cut_move.h"

#include "engine/game.h"
#include "tutorial/core_mive_help.h"

namespace kolvash {

DetectEnter::DetectEnter(Vec2 areaSize) : TriggerZone(areaSize) {
  onEnter = [this](Collider& zone) { note(zone, true); };
  onExit = [this](Collider& zone) { note(zone, false); };
}

void DetectEnter::note(const Collider& zone, bool inside) {
  const std::string& tag = zone.object().tag;
  if (tag == zoneTags[0]) isInLeft = inside;
  if (tag == zoneTags[1]) isInCenter = inside;
  if (tag == zoneTags[2]) isInRight = inside;
}

float CutMove::xAt(double time) {
  // Folds the distance at the track's end: with a track of length L, a distance of 1.5 L gives
  // trackStart + 0.5 L, on the way back.
  const auto travelled = static_cast<float>(std::fmod(1.4 * worldUnit * time, 2 * trackLength));
  return trackStart + trackLength - std::abs(travelled - trackLength);
}

void CutMove::update() { object().setWorldPosition({xAt(game().time()), object().worldPosition().y}); }

void CutMove::pose() { spr->sprite = help->inLvl3() ? sprite[zones->isInCenter ? 0 : 1] : plainSprite; }

}  // namespace kolvash
