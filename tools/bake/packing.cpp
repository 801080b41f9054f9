/*
 * Packs boxes greedily, one page at a time. `pack` sorts them by falling height and has `fill` try
 * a range of page widths, keeps the width with the lowest cost, and carries what did not fit to
 * the next page. The trials write into the caller's boxes through pointers, so only the last
 * `fill` of a page counts.
 */
#include "packing.h"

#include <algorithm>
#include <functional>
#include <map>
#include <span>

namespace kolvash::bake {
namespace {

struct Attempt {
  Box page;
  std::vector<Box*> leftOver;

  // Compares the number of boxes left over first, and the area only between equals.
  auto cost() const { return std::pair(leftOver.size(), page.width * page.height); }
};

/// Drops each box to the lowest place on the skyline of those before it.
Attempt fill(std::span<Box* const> boxes, int width, int number) {
  Attempt attempt;
  // From each x on, the height that is taken.
  std::map<int, int> skyline{{0, 0}};
  for (auto* box : boxes) {
    // Stands for no place found: a box too wide for the page keeps this y and ends up left over.
    box->y = largestPage;
    for (auto step = skyline.begin(); step != skyline.end() && step->first + box->width <= width; ++step) {
      int floor = 0;
      for (auto under = step; under != skyline.end() && under->first < step->first + box->width; ++under) {
        floor = std::max(floor, under->second);
      }
      // The strict comparison keeps the leftmost of equally low places.
      if (floor < box->y) box->x = step->first, box->y = floor;
    }
    const int right = box->x + box->width, bottom = box->y + box->height;
    if (bottom > largestPage) {
      attempt.leftOver.push_back(box);
      continue;
    }
    box->page = number;
    // Must read the old height at the right edge before the steps under the box are erased. A 10 ×
    // 5 box on {0: 0} gives {0: 5, 10: 0}.
    skyline.emplace(right, std::prev(skyline.upper_bound(right))->second);
    skyline.erase(skyline.upper_bound(box->x), skyline.find(right));
    skyline[box->x] = bottom;
    attempt.page.width = std::max(attempt.page.width, right);
    attempt.page.height = std::max(attempt.page.height, bottom);
  }
  return attempt;
}

}  // namespace

std::vector<Box> pack(std::vector<Box>& boxes) {
  std::vector<Box*> waiting;
  for (auto& box : boxes) waiting.push_back(&box);
  std::ranges::stable_sort(waiting, std::greater(), &Box::height);

  std::vector<Box> pages;
  while (!waiting.empty()) {
    int bestWidth = largestPage;
    auto best = fill(waiting, bestWidth, pages.size()).cost();
    for (int width = 128; width < largestPage; width += 128) {
      if (const auto cost = fill(waiting, width, pages.size()).cost(); cost < best)
        best = cost, bestWidth = width;
    }
    // Repeats the best trial, since later ones have overwritten its positions.
    const auto attempt = fill(waiting, bestWidth, pages.size());
    pages.push_back(attempt.page);
    waiting = attempt.leftOver;
  }
  return pages;
}

}  // namespace kolvash::bake
