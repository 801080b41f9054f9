#include "synth.h"

#include <fluidsynth.h>

#include <cmath>
#include <memory>
#include <mutex>

namespace kolvash::bake {
namespace {

constexpr int tailFrames = 2 * sampleRate;
constexpr int blockFrames = 512;
/// abc2midi counts 480 ticks to a crotchet, and ends a track a few ticks late.
constexpr int crotchetTicks = 480, semiquaverTicks = 120;

template <class T>
std::shared_ptr<T> own(T* object, void (*destroy)(T*)) {
  if (!object) throw std::runtime_error("can't start the synthesizer");
  return {object, destroy};
}

}  // namespace

Performance perform(const std::string& midi, const Tune& tune) {
  // The library sets up its shared tables, unguarded, with the first synthesizer.
  static std::mutex starting;
  std::unique_lock lock(starting);
  const auto settings = own(new_fluid_settings(), delete_fluid_settings);
  fluid_settings_setnum(settings.get(), "synth.sample-rate", sampleRate);
  // Unpacking the whole font takes seconds; a tune needs only its own instruments.
  fluid_settings_setint(settings.get(), "synth.dynamic-sample-loading", 1);
  fluid_settings_setint(settings.get(), "synth.lock-memory", 0);
  fluid_settings_setint(settings.get(), "synth.chorus.active", 0);
  fluid_settings_setint(settings.get(), "synth.reverb.active", 0);
  fluid_settings_setint(settings.get(), "player.reset-synth", 0);
  const auto synth = own(new_fluid_synth(settings.get()), delete_fluid_synth);
  lock.unlock();

  if (fluid_synth_sfload(synth.get(), SOUND_FONT, false) == FLUID_FAILED) {
    throw std::runtime_error("can't load " SOUND_FONT);
  }
  fluid_synth_activate_octave_tuning(synth.get(), 0, 0, "mode", tune.tuning.data(), false);
  for (int channel = 0; channel < 16; ++channel)
    fluid_synth_activate_tuning(synth.get(), channel, 0, 0, false);

  const auto player = own(new_fluid_player(synth.get()), delete_fluid_player);
  fluid_player_add_mem(player.get(), midi.data(), midi.size());
  fluid_player_play(player.get());

  Performance performance;
  for (std::size_t frames = 0; frames < performance.beatFrames + tailFrames; frames += blockFrames) {
    performance.samples.resize(2 * (frames + blockFrames));
    auto* block = &performance.samples[2 * frames];
    fluid_synth_write_float(synth.get(), blockFrames, block, 0, 2, block, 1, 2);
    if (frames > 0) continue;
    // The player has now read the file and its tempo.
    const int ticks = fluid_player_get_total_ticks(player.get()) / semiquaverTicks * semiquaverTicks;
    const double seconds = fluid_player_get_midi_tempo(player.get()) / 1e6 * ticks / crotchetTicks;
    performance.beatFrames = std::lround(seconds * sampleRate);
  }
  return performance;
}

}  // namespace kolvash::bake
