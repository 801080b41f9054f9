// Mixes voices into stereo, each at its own volume and pitch.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <span>
#include <vector>

namespace kolvash {

struct Recording {
  int rate = 0;
  int channels = 1;
  /// Interleaved.
  std::vector<std::int16_t> samples;
};

struct SoundMix {
  struct Track {
    std::shared_ptr<const Recording> recording;
    float volume = 1;
    float pitch = 1;
    bool loop = false;
    bool paused = false;
    /// In the recording's frames.
    double position = 0;
    /// The volume as heard, which follows `volume` gently so that a change makes no click.
    float gain = volume;
  };

  static constexpr int rate = 44100;

  /// Fills `stereo` with the next stretch of sound and drops the tracks that end in it.
  void mix(std::span<float> stereo);

  std::map<int, Track> tracks;
};

}  // namespace kolvash
