/*
 * Plays one named clip at a time on a figure, posing it from the time since the clip's start.
 */
#include "engine/skeleton.h"

#include "engine/game.h"
#include "engine/guard.h"

namespace kolvash {

void Skeleton::play(std::string_view name) {
  if (name == current_) return;
  const auto clip = clips_->find(name);
  if (clip == clips_->end()) throw PlacedFault(object(), "has no clip \"" + std::string(name) + "\"");
  if (playback_) playback_->restore();
  current_ = name;
  // With a phase of 2, a looping clip begins two seconds in.
  startTime_ = game().time() - (clip->second.loops() ? phase : 0);
  playback_.emplace(clip->second, object(), ClipPlayback::Values::Relative);
}

void Skeleton::pose() {
  if (playback_) playback_->apply(game().time() - startTime_);
}

}  // namespace kolvash
