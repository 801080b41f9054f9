// Where an order bubble and its lines lie, by station, view and number of lines.
#pragma once

#include <vector>

#include "platform/geometry.h"
#include "shell/catalog.h"

namespace kolvash {

enum class BubbleView { Street, Counter };

/// In world units: the bubble in its cloud's space, and the lines in the bubble's.
struct BubbleLayout {
  struct Lines {
    float bubbleScale;
    std::vector<Vec2> places;
    float lineScale = 1;
  };

  Vec2 position;
  /// By the number of lines − 1.
  std::vector<Lines> lines;
  /// The point of the cloud's space that lies in the middle of the cloud's room, and the canvas units that
  /// one unit of that space takes. They let one cloud hold the orders of every station.
  Vec2 middle;
  Vec2 unit;
};

const BubbleLayout& bubbleLayout(StationKind kind, BubbleView view);

}  // namespace kolvash
