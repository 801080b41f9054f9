// How an amount sits beside what it counts: the icon on a pill, the unit after a figure.
#include <gtest/gtest.h>

#include "drive/driver.h"
#include "engine/label.h"
#include "engine/typesetter.h"
#include "support/rewards.h"

namespace kolvash {
namespace {

/// From the left edge of the label's text to its right edge, on the stage.
std::pair<float, float> extentOf(Driver& d, std::string_view path) {
  const Label& label = d.find<Label>(path);
  const Affine world = label.object().worldTransform();
  const float width = d.game().service<Typesetter>().measure(label.text(), label.style).x * world.xAxis.x;
  const float x = world.origin.x;
  const float left = label.style.align == Align::Left    ? x
                     : label.style.align == Align::Right ? x - width
                                                         : x - width / 2;
  return {left, left + width};
}

TEST(Amounts, APriceReadsAsEveryCounterDoesWithItsIconOnTheLeftOfItsFigure) {
  Driver d;
  seedPlayer(d, 20, 2);
  openFromMain(d, "btnShagerd");
  const struct {
    const char* icon;
    const char* figure;
  } pills[] = {
      {"hud/balances/coins/icon", "hud/balances/coins/value"},
      {"hud/balances/gems/icon", "hud/balances/gems/value"},
      {"assistant2/cost/coinIcon", "assistant2/cost/coin"},
      {"assistant2/cost/gemIcon", "assistant2/cost/gem"},
      {"assistant4/cost/coinIcon", "assistant4/cost/coin"},
      {"assistant4/cost/gemIcon", "assistant4/cost/gem"},
  };
  for (const auto& [icon, figure] : pills) {
    ASSERT_TRUE(d.visible(icon) && d.visible(figure)) << figure;
    EXPECT_LT(d.object(icon).worldPosition().x, extentOf(d, figure).first) << figure;
  }
  // The coins come first, as they do on the counters.
  EXPECT_GT(d.object("assistant2/cost/coinIcon").worldPosition().x,
            extentOf(d, "assistant2/cost/gem").second);
}

TEST(Amounts, APacksSizeStandsASpaceFromItsUnit) {
  Driver d;
  seedPlayer(d, 20, 2);
  openFromMain(d, "btnPowerups");
  for (const char* card : {"card0", "card1", "card2", "card3"}) {
    SCOPED_TRACE(card);
    d.tapWhenReady(std::string(card) + "/btnOffer");
    d.wait(0.5);
    ASSERT_FALSE(d.text("pack/count").empty());
    const float gap = extentOf(d, "pack/count").first - extentOf(d, "pack/unit").second;
    const float em = d.find<Label>("pack/unit").style.size;
    EXPECT_GT(gap, 0.1f * em);
    EXPECT_LT(gap, 0.5f * em);
    d.tap("panelAddPack/body/close");
    d.wait(0.5);
  }
}

}  // namespace
}  // namespace kolvash
