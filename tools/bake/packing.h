// Finds places for rectangles on as few and as small pages as it can.
#pragma once

#include <vector>

namespace kolvash::bake {

inline constexpr int largestPage = 4096;

struct Box {
  int x = 0, y = 0, width = 0, height = 0;
  int page = 0;
};

/// Sets each box's page and position, and returns the pages' sizes. Even sizes get even positions.
std::vector<Box> pack(std::vector<Box>& boxes);

}  // namespace kolvash::bake
