// Measures the game from inside, with its real window, sound, scenes and save file, played by the bot.
#pragma once

#include <map>

#include "bench/measuring.h"

namespace kolvash::bench {

/// Writes the save of a player who has won every level and furnished every shop.
void writeLateSave(const std::string& dataDir);

struct PlayedLevel {
  /// The frames of one view, and each of them over the floor's frame of about the same moment.
  struct View {
    Samples frameMs;
    Samples overFloor;
  };

  /// From the level's first frame until its finish panel has settled.
  Samples frameMs;
  Samples floorFrameMs;
  View stations[2];
};

/// Draws every frame without waiting for the screen, and takes turns with the floor.
PlayedLevel playDrawing(int level);
/// Simulated seconds a real second, the bot's own thinking included.
double simulationSpeed(int level);

/// The milliseconds that each scene takes from the end of the one before to its first frame on the
/// screen, on its slowest visit in a newly started game.
std::map<std::string, double> timeSceneLoads();

/// Megabytes after each round through all the scenes. A small leak shows in `allocated` long before it
/// does in `resident`.
struct MemoryRounds {
  Samples resident;
  Samples allocated;
};

MemoryRounds memoryOverSceneChanges(int changes);

}  // namespace kolvash::bench
