/*
 * Plays WAV files through SDL's audio device. The game's calls add, change and remove tracks in
 * the mixer, while SDL calls fill on its own thread to mix the next stretch; one mutex keeps the
 * two apart. Loaded recordings are cached by path and shared with the tracks that play them. When
 * no device opens, openSpeaker hands out a silent speaker instead.
 */
#include "platform/desktop/speakers.h"

#include <SDL.h>
#include <fcntl.h>
#include <unistd.h>

#include <mutex>
#include <stdexcept>

#include "platform/desktop/sound_mix.h"

namespace kolvash {
namespace {

/// Recordings longer than this are music, which is not kept in memory once it has stopped.
constexpr std::size_t longestKeptEffect = 400'000;

/// The sound libraries fill the terminal with complaints while they look for a device.
class MutedTerminal {
public:
  // terminal_ has already copied the real stderr by now, since members are initialised before this
  // body runs.
  MutedTerminal() {
    const int nowhere = open("/dev/null", O_WRONLY);
    dup2(nowhere, STDERR_FILENO);
    close(nowhere);
  }
  ~MutedTerminal() {
    dup2(terminal_, STDERR_FILENO);
    close(terminal_);
  }

private:
  int terminal_ = dup(STDERR_FILENO);
};

Recording readWav(const std::string& path) {
  SDL_AudioSpec format{};
  Uint8* bytes = nullptr;
  Uint32 size = 0;
  const bool loaded = SDL_LoadWAV(path.c_str(), &format, &bytes, &size);
  // Frees the buffer on the throw below too.
  const std::unique_ptr<Uint8, decltype(&SDL_FreeWAV)> owner(bytes, SDL_FreeWAV);
  if (!loaded || format.format != AUDIO_S16SYS) throw std::runtime_error(path + " is not a 16-bit WAV file");
  const auto* samples = reinterpret_cast<const std::int16_t*>(bytes);
  return {format.freq, format.channels, {samples, samples + size / 2}};
}

class SdlSpeaker : public Speaker {
public:
  SdlSpeaker() {
    // Lasts to the end of the constructor, the early return included, and then gives stderr back.
    const MutedTerminal muted;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return;
    const SDL_AudioSpec wanted{.freq = SoundMix::rate,
                               .format = AUDIO_F32SYS,
                               .channels = 2,
                               .samples = 1024,
                               .callback = fill,
                               .userdata = this};
    // With no changes allowed, SDL converts for the device itself, so fill can count on stereo
    // floats at the mixer's rate.
    device_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
    // A device opens paused and would not call fill until this.
    if (device_) SDL_PauseAudioDevice(device_, 0);
  }
  ~SdlSpeaker() override {
    // Closed before the members go, because the callback uses the mutex and the mixer.
    if (device_) SDL_CloseAudioDevice(device_);
    if (SDL_WasInit(SDL_INIT_AUDIO)) SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }

  bool works() const { return device_ != 0; }

  Voice play(const std::string& wavPath, float volume, float pitch, bool loop) override {
    // The file is read before the lock is taken, so that a slow disk doesn't hold up the sound
    // thread. The cache is therefore outside the mutex, and calls of play must not overlap.
    SoundMix::Track track{recording(wavPath), volume, pitch, loop};
    const std::lock_guard lock(mutex_);
    mixer_.tracks.emplace(++lastVoice_, std::move(track));
    return lastVoice_;
  }
  void setVolume(Voice voice, float volume) override { change(voice, &SoundMix::Track::volume, volume); }
  void setPaused(Voice voice, bool paused) override { change(voice, &SoundMix::Track::paused, paused); }
  void stop(Voice voice) override {
    const std::lock_guard lock(mutex_);
    mixer_.tracks.erase(voice);
  }

private:
  static void fill(void* self, Uint8* bytes, int size) {
    SdlSpeaker& speaker = *static_cast<SdlSpeaker*>(self);
    const std::lock_guard lock(speaker.mutex_);
    // The size is in bytes: 1024 stereo frames are 8192 bytes, or 2048 floats.
    speaker.mixer_.mix({reinterpret_cast<float*>(bytes), size / sizeof(float)});
  }

  template <class Value>
  void change(Voice voice, Value SoundMix::Track::*field, Value value) {
    const std::lock_guard lock(mutex_);
    // The voice may have ended by itself and been dropped by the mixer; then nothing changes.
    if (const auto entry = mixer_.tracks.find(voice); entry != mixer_.tracks.end())
      entry->second.*field = value;
  }

  std::shared_ptr<const Recording> recording(const std::string& path) {
    if (const auto known = recordings_.find(path); known != recordings_.end()) return known->second;
    std::erase_if(recordings_, [](const auto& entry) {
      // A count of 1 means that only the cache still holds it. Long recordings that have stopped
      // go when a path not in the cache is asked for, not at the moment they stop.
      return entry.second.use_count() == 1 && entry.second->samples.size() > longestKeptEffect;
    });
    // If reading throws, nothing is cached and play starts no voice.
    return recordings_.emplace(path, std::make_shared<Recording>(readWav(path))).first->second;
  }

  SDL_AudioDeviceID device_ = 0;
  Voice lastVoice_ = 0;
  std::map<std::string, std::shared_ptr<const Recording>> recordings_;
  /// Guards the mixer, which the device reads on a thread of its own.
  std::mutex mutex_;
  SoundMix mixer_;
};

}  // namespace

std::unique_ptr<Speaker> openSpeaker() {
  auto speaker = std::make_unique<SdlSpeaker>();
  if (speaker->works()) return speaker;
  return std::make_unique<SilentSpeaker>();
}

}  // namespace kolvash
