/*
 * Checks that the income bar's fill and its star markers agree, by bringing both into stage
 * coordinates. acrossStage maps a stretch of an image through its world transform, and filledPart
 * uses it on the part that fillAmount covers, measured from the end the fill starts at.
 */
#include "engine/image.h"
#include "level/bar_script.h"
#include "planned_level.h"

namespace kolvash {
namespace {

using IncomeBar = PlannedLevel;

/// Where a part of the image, from `from` to `to` along its own x, lies across the stage.
std::pair<float, float> acrossStage(const Image& image, float from, float to) {
  const Affine placed = image.object().worldTransform();
  const float a = placed.origin.x + placed.xAxis.x * from, b = placed.origin.x + placed.xAxis.x * to;
  // A mirrored image has a negative xAxis.x, which swaps the ends: origin 100, axis -1 and 0 to 50
  // give 100 and 50, returned as 50 and 100. minmax yields references to the locals, and the
  // return type copies them in time.
  return std::minmax(a, b);
}

std::pair<float, float> filledPart(const Image& image) {
  const Rect frame = image.frame();
  const float filled = frame.size().x * image.fillAmount;
  return image.fill == Image::Fill::FromRight ? acrossStage(image, frame.max.x - filled, frame.max.x)
                                              : acrossStage(image, frame.min.x, frame.min.x + filled);
}

TEST_F(IncomeBar, FillsFromItsRightEndTowardsStarsPlacedFromTheRight) {
  enter(2);
  IncomManagerCore& income = *hub->incomeRef;
  const Image& fill = *income.coinBar->content;
  const auto [left, right] = acrossStage(fill, fill.frame().min.x, fill.frame().max.x);
  const auto starAt = [&](int index) { return income.stars[index].marker->worldPosition().x; };
  const auto& stars = income.stars;
  EXPECT_GT(starAt(0), starAt(1));
  EXPECT_GT(starAt(1), starAt(2));
  EXPECT_NEAR(starAt(2), left, 1) << "the last star at the far end";
  // Distance from the right end is proportional to coins: needs of 100 and 300 put the first star
  // a third of the way along.
  EXPECT_NEAR(right - starAt(0), (right - left) * stars[0].coinNeeded / stars[2].coinNeeded, 1);

  income.totalIncome = income.eachCustomerIncome = stars[0].coinNeeded;
  income.addCoin(0);
  d.wait(3);
  EXPECT_TRUE(d.visible("incomeBar/star1/lit"));
  const auto [filledLeft, filledRight] = filledPart(fill);
  EXPECT_NEAR(filledRight, right, 1);
  EXPECT_NEAR(filledLeft, starAt(0), 2) << "filled up to the lit star";
}

}  // namespace
}  // namespace kolvash
