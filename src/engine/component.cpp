/*
 * Moves a component through its life by comparing what its switches ask with the state it last
 * reported.
 */
#include "engine/component.h"

#include "engine/game.h"
#include "engine/guard.h"
#include "engine/lifecycle.h"

namespace kolvash {

Game& Component::game() const { return object_->game(); }
Store& Component::store() const { return game().store(); }
void Component::log(const std::string& text) const { game().log(text); }
void Component::logError(const std::string& text) const { game().log(text, LogLevel::Error); }

void Component::setEnabled(bool enabled) {
  enabled_ = enabled;
  if (awake_) refresh();
}

RoutineHandle Component::startRoutine(Routine routine) {
  // An empty handle tells the caller that nothing was started.
  if (!object_->live() || doomed_) return {};
  hasRoutines_ = true;
  return game().scheduler().start(*this, std::move(routine));
}

void Component::stopAllRoutines() {
  if (std::exchange(hasRoutines_, false)) game().scheduler().stopAll(*this);
}

void Component::refresh() {
  guarded(*this, [this] {
    if (!awake_) {
      if (!object_->live() || doomed_) return;
      // While objects are being built the wake is queued, so awake doesn't run on half-wired
      // references.
      if (game().lifecycle().building()) return game().lifecycle().queueWake(*this);
      awake_ = true;
      awake();
    }
    const bool active = enabled_ && object_->live();
    if (active == active_) return;
    // Recorded before the callbacks, so one that calls setEnabled re-enters refresh with the
    // current state and isn't told of the same change twice.
    active_ = active;
    if (!active) return onDisable();
    if (!started_) game().lifecycle().queueStart(*this);
    onEnable();
  });
}

}  // namespace kolvash
