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

/// The library sets up its shared tables, unguarded, with the first synthesizer. It also reads an
/// instrument's samples from the font when a channel selects it, and lets them go when no channel holds it
/// any more, and that is not safe in two synthesizers at once either: tunes baked side by side crashed now
/// and then, in one thread measuring a sample while another decoded one. So all that may select an
/// instrument or let one go takes turns: starting a synthesizer and loading its font, every event but a
/// note, and deleting it. The notes, nearly all the work, play side by side.
std::mutex turns;

template <class T>
std::shared_ptr<T> own(T* object, void (*destroy)(T*)) {
  if (!object) throw std::runtime_error("can't start the synthesizer");
  return {object, destroy};
}

int handle(void* synth, fluid_midi_event_t* event) {
  constexpr int noteOff = 0x80, noteOn = 0x90;
  const int type = fluid_midi_event_get_type(event);
  if (type == noteOn || type == noteOff) return fluid_synth_handle_midi_event(synth, event);
  const std::scoped_lock lock(turns);
  return fluid_synth_handle_midi_event(synth, event);
}

}  // namespace

Performance perform(const std::string& midi, const Tune& tune) {
  std::unique_lock lock(turns);
  const auto settings = own(new_fluid_settings(), delete_fluid_settings);
  fluid_settings_setnum(settings.get(), "synth.sample-rate", sampleRate);
  // Unpacking the whole font takes seconds; a tune needs only its own instruments.
  fluid_settings_setint(settings.get(), "synth.dynamic-sample-loading", 1);
  fluid_settings_setint(settings.get(), "synth.lock-memory", 0);
  fluid_settings_setint(settings.get(), "synth.chorus.active", 0);
  fluid_settings_setint(settings.get(), "synth.reverb.active", 0);
  fluid_settings_setint(settings.get(), "player.reset-synth", 0);
  const auto synth = own(
      new_fluid_synth(settings.get()), +[](fluid_synth_t* synth) {
        const std::scoped_lock lock(turns);
        delete_fluid_synth(synth);
      });
  // Loading the font selects an instrument on every channel.
  const bool loaded = fluid_synth_sfload(synth.get(), SOUND_FONT, false) != FLUID_FAILED;
  lock.unlock();
  if (!loaded) throw std::runtime_error("can't load " SOUND_FONT);
  fluid_synth_activate_octave_tuning(synth.get(), 0, 0, "mode", tune.tuning.data(), false);
  for (int channel = 0; channel < 16; ++channel)
    fluid_synth_activate_tuning(synth.get(), channel, 0, 0, false);

  const auto player = own(new_fluid_player(synth.get()), delete_fluid_player);
  fluid_player_set_playback_callback(player.get(), handle, synth.get());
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
