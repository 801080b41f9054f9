/*
 * Works on the samples of a finished `Wave`, changing it in place until `encode` turns it into the
 * bytes of a WAV file. The channels are interleaved, so cuts are made in whole frames to keep each
 * sample in its channel. Measuring the peak throws on a silent wave, which ends both `trim` and
 * `level` early.
 */
#include "mastering.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <stdexcept>

#include "synth.h"

namespace kolvash::bake {
namespace {

// In decibels. The first two are measured against full scale, `silence` against the sound's own
// peak.
constexpr double sharedLoudness = -21, highestPeak = -6, silence = -48;

double amplitude(double decibels) { return std::pow(10, decibels / 20); }

float peakOf(const Wave& wave) {
  float peak = 0;
  for (const float sample : wave.samples) peak = std::max(peak, std::abs(sample));
  if (peak < 1e-5f) throw std::runtime_error("it is silent");
  return peak;
}

/// The RMS of the loudest tenth of a second, about as long as the ear gathers a sound.
double loudnessOf(const Wave& wave) {
  // Counts samples of all channels. A sound shorter than the window is still divided by all of it,
  // and so measures quieter.
  const std::size_t window = sampleRate / 10 * wave.channels;
  double energy = 0, most = 0;
  for (std::size_t i = 0; i < wave.samples.size(); ++i) {
    energy += std::pow(wave.samples[i], 2) - (i < window ? 0 : std::pow(wave.samples[i - window], 2));
    most = std::max(most, energy);
  }
  return std::sqrt(most / window);
}

}  // namespace

void closeLoop(Wave& wave, std::size_t frames) {
  const std::size_t length = frames * wave.channels;
  if (length == 0) throw std::runtime_error("it is too short to loop");
  // The remainder lets a tail longer than the loop wrap round repeatedly: with a length of 4,
  // sample 9 is added to sample 1.
  for (std::size_t i = length; i < wave.samples.size(); ++i) wave.samples[i % length] += wave.samples[i];
  wave.samples.resize(length);
}

void trim(Wave& wave) {
  auto& samples = wave.samples;
  const auto audible = [floor = peakOf(wave) * amplitude(silence)](float sample) {
    return std::abs(sample) > floor;
  };
  // Rounds down to a whole frame: in stereo, a first audible sample 5 gives frame 2, and 4 samples
  // go.
  const auto first = (std::ranges::find_if(samples, audible) - samples.begin()) / wave.channels;
  const auto last =
      (samples.rend() - std::find_if(samples.rbegin(), samples.rend(), audible) - 1) / wave.channels;
  // The end goes first, because erasing the beginning would shift what `last` counts.
  samples.resize((last + 1) * wave.channels);
  samples.erase(samples.begin(), samples.begin() + first * wave.channels);

  const std::size_t fade = samples.size() / 6;
  for (std::size_t i = 0; i < fade; ++i) samples[samples.size() - 1 - i] *= float(i) / fade;
}

void level(Wave& wave, double gain) {
  // The smaller factor wins. With a peak of 1, a loudness of 0.1 and no gain, the choice is
  // between 0.50 and 0.89, so the peak decides.
  const float factor =
      std::min(amplitude(highestPeak) / peakOf(wave), amplitude(sharedLoudness + gain) / loudnessOf(wave));
  for (float& sample : wave.samples) sample *= factor;
}

std::string encode(const Wave& wave) {
  std::string file;
  const auto put = [&](std::uint32_t number, int bytes) {
    // Lowest byte first. Negative samples wrap to two's complement, of which the low bytes are
    // kept.
    for (int i = 0; i < bytes; ++i) file += char(number >> 8 * i);
  };
  const std::uint32_t size = wave.samples.size() * 2, frameSize = wave.channels * 2;
  file += "RIFF", put(size + 36, 4);
  file += "WAVEfmt ", put(16, 4), put(1, 2), put(wave.channels, 2);
  put(sampleRate, 4), put(sampleRate * frameSize, 4), put(frameSize, 2), put(16, 2);
  file += "data", put(size, 4);
  for (const float sample : wave.samples) put(std::lround(sample * 32767), 2);
  return file;
}

}  // namespace kolvash::bake
