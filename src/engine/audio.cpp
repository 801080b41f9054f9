/*
 * Tracks the sounds in play and sends their volumes to the speaker, each being the sound's own
 * volume times that of its group. The mixer decides by its own countdown when a sound is over, and
 * forgets it then. An AudioSource holds just a voice number, and mixer calls with a forgotten
 * number do nothing.
 */
#include "engine/audio.h"

#include <algorithm>

#include "engine/game.h"
#include "engine/guard.h"
#include "engine/sounds.h"

namespace kolvash {

void Mixer::transitionTo(MixerGroup which, float volume, float duration) {
  Group& group = groups_[static_cast<std::size_t>(which)];
  // Sets only the goal and a speed; advance() does the fading. From 1 to 0 in 2 seconds gives 0.5
  // per second. The lower bound on the duration avoids dividing by zero.
  group.target = volume;
  group.speed = std::abs(volume - group.volume) / std::max(duration, 1e-3f);
}

Speaker::Voice Mixer::play(const Sound& sound, const Options& options) {
  const Speaker::Voice voice = speaker_.play(sound.path, heardVolume(options), options.pitch, options.loop);
  // Pitch shortens the sound: 3 seconds at pitch 1.5 last 2.
  playing_.push_back({voice, options, sound.length / options.pitch});
  return voice;
}

void Mixer::stop(Speaker::Voice voice) {
  if (std::erase_if(playing_, [&](const Playing& sound) { return sound.voice == voice; }))
    speaker_.stop(voice);
}

void Mixer::setPaused(Speaker::Voice voice, bool paused) {
  const auto sound = std::ranges::find(playing_, voice, &Playing::voice);
  if (sound == playing_.end()) return;
  sound->paused = paused;
  speaker_.setPaused(voice, paused);
}

void Mixer::setVolume(Speaker::Voice voice, float volume) {
  const auto sound = std::ranges::find(playing_, voice, &Playing::voice);
  if (sound == playing_.end()) return;
  // Kept as well as sent, since a later group fade computes the heard volume from it.
  sound->options.volume = volume;
  speaker_.setVolume(voice, heardVolume(sound->options));
}

bool Mixer::playing(Speaker::Voice voice) const {
  return std::ranges::any_of(playing_,
                             [&](const Playing& sound) { return sound.voice == voice && !sound.paused; });
}

bool Mixer::paused(Speaker::Voice voice) const {
  return std::ranges::any_of(playing_,
                             [&](const Playing& sound) { return sound.voice == voice && sound.paused; });
}

void Mixer::advance(float realSeconds) {
  bool fading = false;
  for (Group& group : groups_) {
    if (group.volume == group.target) continue;
    const float step = group.speed * realSeconds;
    // Clamping the target to one step around the volume lands on it exactly, so the comparison
    // above can end the fade.
    group.volume = std::clamp(group.target, group.volume - step, group.volume + step);
    fading = true;
  }
  for (Playing& sound : playing_) {
    if (fading) speaker_.setVolume(sound.voice, heardVolume(sound.options));
    if (!sound.paused && !sound.options.loop) sound.secondsLeft -= realSeconds;
  }
  std::erase_if(playing_, [](const Playing& sound) { return sound.secondsLeft <= 0; });
}

void AudioSource::play() {
  if (!object().live() || !enabled()) return;
  Mixer& mixer = game().mixer();
  // Resuming comes before the clip is looked at, so a clip changed during the pause is heard only
  // at the next fresh start.
  if (mixer.paused(voice_)) return mixer.setPaused(voice_, false);
  if (!clip) throw PlacedFault(object(), "has no sound to play");
  stop();
  Mixer::Options heard = options;
  // Started at zero volume rather than skipped, so that unmuting finds it at the right moment.
  if (muted_) heard.volume = 0;
  voice_ = mixer.play(*clip, heard);
}

void AudioSource::stop() { game().mixer().stop(std::exchange(voice_, 0)); }
void AudioSource::pause() { game().mixer().setPaused(voice_, true); }
bool AudioSource::isPlaying() const { return game().mixer().playing(voice_); }

void AudioSource::setMuted(bool muted) {
  muted_ = muted;
  game().mixer().setVolume(voice_, muted ? 0 : options.volume);
}

AudioSource& addAudioSource(Object& parent, std::string name, std::string_view sound,
                            Mixer::Options options) {
  auto& source = parent.addChild(std::move(name)).add<AudioSource>();
  if (!sound.empty()) source.clip = guarded(source, [&] { return parent.game().sound(sound); });
  source.options = options;
  return source;
}

}  // namespace kolvash
