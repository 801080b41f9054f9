// What a trial did last, and how much it did in all. It is plain data, so that it survives a crash.
#pragma once

#include <array>
#include <string_view>

namespace kolvash::monkey {

struct Trail {
  static constexpr long kept = 40;

  /// Those drawn at random; a stretch of the bot's play or a walk to the map is one.
  long actions = 0;
  long simulatedSeconds = 0;
  long scenes = 0;
  long levelsFinished = 0;
  long walksToTheMap = 0;
  long kills = 0;
  long killsInsideACommit = 0;
  long purchases = 0;
  /// Answers of the gift service that the save kept, and restarts that found gifts still to collect.
  long giftAnswers = 0;
  long giftsStillOffered = 0;

  long noted = 0;
  std::array<std::array<char, 160>, kept> lines{};

  void note(std::string_view text) {
    auto& line = lines[noted++ % kept];
    line[text.copy(line.data(), line.size() - 1)] = '\0';
  }
};

}  // namespace kolvash::monkey
