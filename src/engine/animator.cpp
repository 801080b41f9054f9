/*
 * Poses an object from one clip at a time, computing the pose from the time since play() rather
 * than adding up frames. Posing happens in lateUpdate, or for a decorative animator in pose, so
 * skipped frames cost no accuracy.
 */
#include "engine/animator.h"

#include "engine/game.h"
#include "engine/guard.h"

namespace kolvash {

Animator& Animator::add(std::string name, Clip clip) {
  // This playback was made from the clip about to be replaced, so it must not go on.
  if (name == current_) playback_.reset();
  clips_.insert_or_assign(std::move(name), std::move(clip));
  return *this;
}

void Animator::play(std::string_view name) {
  const auto clip = clips_.find(name);
  if (clip == clips_.end()) throw PlacedFault(object(), "has no clip \"" + std::string(name) + "\"");
  current_ = name;
  startTime_ = now();
  playback_.emplace(clip->second, object(), ClipPlayback::Values::Absolute);
  // Shows the first pose at once instead of leaving the old one until the next update.
  advance();
}

double Animator::now() const { return unscaled ? game().unscaledTime() : game().time(); }

void Animator::advance() {
  // apply returns false once the clip is over, and dropping the playback makes later calls do
  // nothing.
  if (playback_ && !playback_->apply(now() - startTime_)) playback_.reset();
}

void Animator::onEnable() {
  if (!playOnShow.empty()) return play(playOnShow);
  advance();
}

void Animator::lateUpdate() {
  if (decorative) return Component::lateUpdate();
  advance();
}

void Animator::pose() {
  if (decorative) advance();
}

Animator& animate(Object& object, Clip clip) {
  Animator& animator = object.add<Animator>().add("idle", std::move(clip));
  animator.playOnShow = "idle";
  animator.decorative = true;
  return animator;
}

}  // namespace kolvash
