// Sounds in play: the mixer with its three groups, and the audio source that objects carry.
#pragma once

#include <array>
#include <vector>

#include "engine/object.h"
#include "platform/speaker.h"

namespace kolvash {

struct Sound;

enum class MixerGroup { Effects, Music, Voices };

/// Follows each sound in the game's own unscaled time, so a silent game behaves like a heard one.
class Mixer {
public:
  struct Options {
    MixerGroup group = MixerGroup::Effects;
    float volume = 1;
    float pitch = 1;
    bool loop = false;
  };

  explicit Mixer(Speaker& speaker) : speaker_(speaker) {}

  /// Fades a group to `volume` over `duration` seconds.
  void transitionTo(MixerGroup group, float volume, float duration);
  float volume(MixerGroup group) const { return groups_[static_cast<std::size_t>(group)].volume; }

  Speaker::Voice play(const Sound& sound, const Options& options);
  void stop(Speaker::Voice voice);
  void setPaused(Speaker::Voice voice, bool paused);
  void setVolume(Speaker::Voice voice, float volume);
  bool playing(Speaker::Voice voice) const;
  bool paused(Speaker::Voice voice) const;

  void advance(float realSeconds);

private:
  struct Group {
    float volume = 1;
    float target = 1;
    float speed = 0;
  };
  struct Playing {
    Speaker::Voice voice;
    Options options;
    float secondsLeft;
    bool paused = false;
  };

  float heardVolume(const Options& options) const { return options.volume * volume(options.group); }

  Speaker& speaker_;
  std::array<Group, 3> groups_;
  std::vector<Playing> playing_;
};

/// Plays one sound at a time, and falls silent when its object is hidden.
class AudioSource : public Component {
public:
  const Sound* clip = nullptr;
  /// Read when a sound starts.
  Mixer::Options options;

  /// Goes on after a pause; otherwise starts from the beginning. Does nothing on a hidden object.
  void play();
  void stop();
  void pause();
  bool isPlaying() const;
  /// A muted sound runs on.
  void setMuted(bool muted);

protected:
  void onDisable() override { stop(); }

private:
  Speaker::Voice voice_ = 0;
  bool muted_ = false;
};

/// A new child of `parent` with an audio source; an empty sound name leaves the clip for later.
AudioSource& addAudioSource(Object& parent, std::string name, std::string_view sound,
                            Mixer::Options options = {});

}  // namespace kolvash
