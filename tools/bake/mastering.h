// The last steps of a sound: its ends, its loudness and its file.
#pragma once

#include <string>
#include <vector>

namespace kolvash::bake {

struct Wave {
  int channels = 1;
  /// The channels in turn.
  std::vector<float> samples;

  std::size_t frames() const { return samples.size() / channels; }
};

/// Lays what rings on after `frames` over the beginning, just as a repeat would, so a loop has no seam.
void closeLoop(Wave& wave, std::size_t frames);

/// Cuts off the silence at both ends and fades the end out.
void trim(Wave& wave);

/// Brings the loudest moment to the level all sounds share plus `gain` decibels, or as near as leaves
/// the peaks room for other sounds.
void level(Wave& wave, double gain);

/// A 16-bit WAV file.
std::string encode(const Wave& wave);

}  // namespace kolvash::bake
