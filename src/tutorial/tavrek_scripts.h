// Moves the guide straight to a destination.
#pragma once

#include "engine/game.h"

namespace kolvash {

class TavrekScripts : public Component {
public:
  /// Canvas units a second.
  float speed = 300;
  bool move = false;
  Vec2 dest;

protected:
  void update() override {
    Vec2& position = object().position;
    if (move) position = moveTowards(position, dest, speed * game().deltaTime());
    if (distance(position, dest) < 0.001f) move = false;
  }
};

}  // namespace kolvash
