/*
 * Keeps each sound switch as an int in the store and sets the mixer from the stored value, so a
 * change is written first and applied after.
 */
#include "shell/audio_setting.h"

#include "engine/game.h"
#include "shell/keys.h"

namespace kolvash {
namespace {

keys::Key keyOf(MixerGroup group) {
  if (group == MixerGroup::Music) return keys::music;
  return group == MixerGroup::Voices ? keys::sfxCustomer : keys::sfxOther;
}

}  // namespace

// A switch that was never stored reads as 1, which is on.
bool AudioSetting::isOn(MixerGroup group) const { return store().getInt(keyOf(group), 1) != 0; }

void AudioSetting::turn(MixerGroup group, bool on) {
  store().setInt(keyOf(group), on);
  apply(group);
}

void AudioSetting::start() {
  for (const MixerGroup group : switches) apply(group);
}

void AudioSetting::apply(MixerGroup group) {
  const bool on = isOn(group);
  game().mixer().transitionTo(group, on ? 1 : 0, on ? 0.2f : 1);
}

}  // namespace kolvash
