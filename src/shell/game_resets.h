// Counts the resets of the whole game, so that no answer to a request sent before one is ever taken.
#pragma once

namespace kolvash {

struct GameResets {
  int count = 0;
};

}  // namespace kolvash
