/*
 * Holds a fixed table of bubble layouts and picks one by station and view. The table is built on
 * the first call and lives until the program ends, so the returned reference can be kept.
 */
#include "scenes/shop/bubble_layouts.h"

namespace kolvash {

// A line's place is scaled by its bubble, moved by the bubble's position, then measured from
// `middle` in `unit`s. With two lines at the first station's street bubble, the upper one is at
// 0.8 + 0.18 × 1.03 ≈ 0.985, so (0.985 − 0.75) × 128 ≈ 30 canvas units above the middle; the lower
// one falls about 33 below. Some stations have entries for two lines at most, others for three.
const BubbleLayout& bubbleLayout(StationKind kind, BubbleView view) {
  // Each station's street bubble, then its counter bubble.
  static const BubbleLayout layouts[] = {
      // Protein
      {.position{0, 0.8f},
       .lines{{0.28f, {{-0.39f, 0.32f}}}, {0.18f, {{-0.39f, 1.03f}, {-0.39f, -1.69f}}}},
       .middle{-0.1f, 0.75f},
       .unit{60, 128}},
      {.position{0, 2.4f},
       .lines{{0.85f, {{0, 0.17f}}}, {0.6f, {{0, 1.57f}, {0, -1.12f}}}},
       .middle{0, 2.535f},
       .unit{55, 55}},
      // Packaged goods
      {.position{0, 0},
       .lines{{0.3f, {{-0.16f, 2.38f}}},
              {0.2f, {{-1.6f, 3.58f}, {0.9f, 3.58f}}},
              {0.2f, {{-1.6f, 4.77f}, {0.9f, 4.77f}, {-0.32f, 2.25f}}}},
       .middle{-0.07f, 0.705f},
       .unit{128, 128}},
      {.position{0, 0},
       .lines{{0.6f, {{-0.16f, 3.55f}}},
              {0.6f, {{0.72f, 3.55f}, {-1, 3.55f}}},
              {0.6f, {{0.72f, 4.68f}, {-1, 4.68f}, {-0.17f, 2.1f}}}},
       .middle{-0.084f, 2.034f},
       .unit{112, 57.5f}},
      // Fruit
      {.position{0, 0.9f},
       .lines{{0.5f, {{-0.1f, 0}}}, {0.5f, {{-0.75f, 0}, {0.22f, 0}}}},
       .middle{-0.11f, 0.9f},
       .unit{124, 124}},
      {.position{0, 0},
       .lines{{1.4f, {{-0.2f, 1.83f}}}, {1.4f, {{-0.2f, 2.35f}, {-0.2f, 1.35f}}}},
       .middle{-0.28f, 2.59f},
       .unit{63, 63}},
      // Vegetables
      {.position{0, 0.9f},
       .lines{{0.5f, {{-0.22f, -0.23f}}},
              {0.5f, {{-0.75f, -0.23f}, {0.22f, -0.23f}}},
              {0.5f, {{-0.75f, 0.1f}, {0.25f, 0.1f}, {-0.22f, -0.8f}}}},
       .middle{-0.125f, 0.73f},
       .unit{130, 130}},
      {.position{0, 0},
       .lines{{1.4f, {{-0.2f, 1.47f}}},
              {1.4f, {{-0.2f, 2.08f}, {-0.2f, 0.93f}}},
              {1.4f, {{-0.2f, 2.28f}, {-0.2f, 1.61f}, {-0.2f, 0.88f}}}},
       .middle{-0.28f, 2.18f},
       .unit{57, 57}},
      // Shoes
      {.position{0, 0.9f},
       .lines{{0.5f, {{-0.25f, -0.3f}}}, {0.5f, {{-0.25f, 0.12f}, {-0.25f, -0.8f}}}},
       .middle{-0.125f, 0.73f},
       .unit{139, 139}},
      {.position{0, 2.5f},
       .lines{{1, {{-0.25f, -0.35f}}}, {1, {{-0.25f, 0.4f}, {-0.25f, -1.2f}}}},
       .middle{-0.25f, 2.1f},
       .unit{55.5f, 55.5f}},
      // Clothes
      {.position{0, 0},
       .lines{{0.5f, {{-0.2f, 1.43f}}, 0.75f}, {0.5f, {{-0.65f, 1.43f}, {0.24f, 1.43f}}, 0.75f}},
       .middle{-0.1f, 0.715f},
       .unit{144, 144}},
      {.position{0, 0},
       .lines{{1, {{-0.2f, 2.1f}}}, {1, {{-0.75f, 2.3f}, {0.4f, 2.3f}}, 0.75f}},
       .middle{-0.18f, 2.12f},
       .unit{101, 45}},
  };
  // Rows must keep the numeric order of StationKind, street before counter: kind 2 at the counter
  // gives 2 × 2 + 1 = 5, the sixth row. Nothing checks the range, so a new kind needs its two rows
  // here.
  return layouts[2 * static_cast<int>(kind) + static_cast<int>(view)];
}

}  // namespace kolvash
