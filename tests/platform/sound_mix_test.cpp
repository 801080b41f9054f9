/*
 * Mixes a short rising recording at different pitches and volumes and compares the samples by
 * hand-sized numbers. Tracks keep their place between calls, so each step continues from the last.
 */
#include "platform/desktop/sound_mix.h"

#include <gmock/gmock.h>

namespace kolvash {
namespace {

using testing::ElementsAre;

/// The left channel of the next `frames`, in eighths of full scale.
std::vector<float> heard(SoundMix& mixer, int frames) {
  std::vector<float> stereo(frames * 2), left;
  mixer.mix(stereo);
  for (int frame = 0; frame < frames; ++frame) left.push_back(stereo[frame * 2] * 8);
  return left;
}

TEST(SoundMix, PlaysTracksAtTheirPitchAndVolumeUntilTheyEnd) {
  // A full scale of 32768 makes these samples 1, 2, 3 and 4 eighths.
  const auto ramp = std::make_shared<Recording>(Recording{SoundMix::rate, 1, {4096, 8192, 12288, 16384}});
  SoundMix mixer;
  // Double pitch takes every other sample, then the track ends and is removed.
  mixer.tracks[1] = {.recording = ramp, .pitch = 2};
  EXPECT_THAT(heard(mixer, 3), ElementsAre(1, 3, 0));
  EXPECT_TRUE(mixer.tracks.empty());

  mixer.tracks[2] = {.recording = ramp, .volume = 0.5f, .pitch = 0.5f};
  EXPECT_THAT(heard(mixer, 3), ElementsAre(0.5, 0.75, 1));

  mixer.tracks[2].paused = true;
  mixer.tracks[3] = {.recording = ramp, .loop = true};
  EXPECT_THAT(heard(mixer, 5), ElementsAre(1, 2, 3, 4, 1));

  mixer.tracks[2].paused = false;
  // The paused track resumes halfway between 2 and 3, at half volume, and the looping one has come
  // to its 2.
  EXPECT_THAT(heard(mixer, 1), ElementsAre(1.25 + 2));
}

}  // namespace
}  // namespace kolvash
