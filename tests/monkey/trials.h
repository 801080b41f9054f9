// The three ways in which the game is maltreated. The seed decides the save and all that the player does,
// and a broken promise is an exception.
#pragma once

#include "monkey/trail.h"

namespace kolvash::monkey {

struct Trial {
  int seed;
  int actions;
  Trail& trail;
  /// Where to put a picture of the screen after a failure; optional.
  std::string_view shot;
};

/// Random play from the start, the middle or the end of the game; with the console or a server, or without.
void playAtRandom(const Trial& trial);
/// Fills every key with nonsense, then opens each scene, taps all that it offers and plays on.
void playDamagedSave(const Trial& trial);
/// Kills a game that buys and plays on one save file twenty times, and audits the file after each.
void killWhilePlaying(const Trial& trial);

}  // namespace kolvash::monkey
