// Plays a MIDI file on the General MIDI sound font, into memory.
#pragma once

#include "score.h"

namespace kolvash::bake {

inline constexpr int sampleRate = 44100;

struct Performance {
  /// Left and right in turn, up to where the last note has died away.
  std::vector<float> samples;
  /// Frames in the written music, without that tail.
  std::size_t beatFrames = 0;
};

Performance perform(const std::string& midi, const Tune& tune);

}  // namespace kolvash::bake
