/*
 * Adds each unpaused track to a cleared stereo buffer, resampled to the mix's rate, and clamps the
 * sum at the end. A track carries its own position and gain from one call to the next, so
 * successive buffers join without a break.
 */
#include "platform/desktop/sound_mix.h"

#include <algorithm>
#include <cmath>

namespace kolvash {
namespace {

/// False once the track has ended.
bool addTrack(SoundMix::Track& track, std::span<float> stereo) {
  const Recording& recording = *track.recording;
  const std::size_t frames = recording.samples.size() / recording.channels;
  // Recording frames per output frame: 22050 Hz at pitch 1 gives 0.5. A negative pitch counts as 0
  // and holds the position.
  const double step = std::max(0.0, double{track.pitch}) * recording.rate / SoundMix::rate;
  for (std::size_t out = 0; out + 1 < stereo.size(); out += 2) {
    if (track.position >= frames) {
      if (!track.loop || frames == 0) return false;
      // Keeps the fraction and any overshoot, so a loop doesn't drift.
      track.position = std::fmod(track.position, frames);
    }
    const auto frame = static_cast<std::size_t>(track.position);
    const std::size_t next = frame + 1 < frames ? frame + 1 : track.loop ? 0 : frame;
    const auto share = static_cast<float>(track.position - frame);
    // At most 0.002 a frame, so going from silence to full takes 500 frames, about 11 ms.
    track.gain += std::clamp(track.volume - track.gain, -0.002f, 0.002f);
    for (int side = 0; side < 2; ++side) {
      // Mono goes to both sides; channels past the second are not heard.
      const int channel = std::min(side, recording.channels - 1);
      const float from = recording.samples[frame * recording.channels + channel];
      const float to = recording.samples[next * recording.channels + channel];
      stereo[out + side] += (from + (to - from) * share) * track.gain / 32768;
    }
    track.position += step;
  }
  return true;
}

}  // namespace

void SoundMix::mix(std::span<float> stereo) {
  std::ranges::fill(stereo, 0.f);
  for (auto entry = tracks.begin(); entry != tracks.end();) {
    const bool goesOn = entry->second.paused || addTrack(entry->second, stereo);
    entry = goesOn ? std::next(entry) : tracks.erase(entry);
  }
  for (float& sample : stereo) sample = std::clamp(sample, -1.f, 1.f);
}

}  // namespace kolvash
