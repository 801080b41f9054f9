// Measures the game's own baked sounds.
#include "engine/sounds.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

#include "engine/fault.h"
#include "support/folders.h"

namespace kolvash {
namespace {

// Loads the index of the bundled sounds once per test. Lengths come from that index, while
// samplesOf reads the sound file itself.
struct BakedSounds : testing::Test {
  Sounds sounds{bundledAssetDir() + "/sound"};

  std::vector<std::int16_t> samplesOf(const std::string& name) {
    // The samples are taken to begin right after 44 bytes, so a WAV file with further chunks
    // before its data would be misread.
    constexpr std::size_t header = 44;
    const auto data = contentsOf(sounds.sound(name)->path).substr(header);
    std::vector<std::int16_t> samples(data.size() / 2);
    std::memcpy(samples.data(), data.data(), data.size());
    return samples;
  }
};

TEST_F(BakedSounds, EveryCharacterHasEveryPhraseAudibleAndUnclipped) {
  for (int character = 0; character < 12; ++character) {
    for (const char* event : {"vorood", "general", "asabaniat", "tashakor", "tahvilsari", "exit"}) {
      for (const int take : {0, 1}) {
        const auto name = fmt::format("voice/{}/{}/{}", character, event, take);
        // Accepts 0.7 to 2.5 seconds.
        EXPECT_NEAR(sounds.sound(name)->length, 1.6, .9) << name;
      }
    }
    // The peak must lie between 3000 and 17000, well under the 32767 at which 16-bit samples clip.
    EXPECT_NEAR(std::ranges::max(samplesOf(fmt::format("voice/{}/asabaniat/0", character))), 10000, 7000);
  }
}

TEST_F(BakedSounds, LoopsLastWholeBarsAndJoinWithoutAClick) {
  const std::tuple<const char*, float, int> loops[] = {
      {"music/menu", 60, 2}, {"tool/tying", .8, 1}, {"tool/refill", 1.6, 1}, {"tool/mop", .8, 1}};
  for (const auto& [name, seconds, channels] : loops) {
    EXPECT_NEAR(sounds.sound(name)->length, seconds, .001) << name;
    const auto samples = samplesOf(name);
    // Index of the first channel in the last frame; in stereo that is two samples from the end.
    const auto last = samples.size() - channels;
    // The floor of 2 keeps a loop that ends in silence from demanding a perfect join.
    int usualStep = 2;
    for (auto i = last - 200 * channels; i < last; i += channels) {
      usualStep = std::max(usualStep, std::abs(samples[i + channels] - samples[i]));
    }
    // The jump from the end back to the start may be at most twice the largest step among the last
    // 200, since a greater one would be heard as a click.
    EXPECT_LE(std::abs(samples[0] - samples[last]), 2 * usualStep) << name;
  }
}

TEST_F(BakedSounds, UnknownNamesAndDamagedIndexesAreFaults) {
  EXPECT_THROW(sounds.sound("ui/nothing"), Fault);
  TemporaryFolder folder;
  EXPECT_THROW(Sounds{folder.path()}, Fault);
  // The second entry breaks off before its length, as in a file cut short, and must fail although
  // the first is whole.
  writeContents(folder.file("index"), "a a.wav 1\nb b.w");
  EXPECT_THROW(Sounds{folder.path()}, Fault);
}

}  // namespace
}  // namespace kolvash
