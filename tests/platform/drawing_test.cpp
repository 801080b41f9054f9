/*
 * Renders small lists of quads in memory and reads single pixels back to check orientation,
 * clipping and blending. The clipping that cuts a quad's outline is also tested by itself, on the
 * points and texture coordinates it returns.
 */
#include <gtest/gtest.h>

#include "platform/desktop/quad_clipping.h"
#include "platform/desktop/software_display.h"

namespace kolvash {
namespace {

// Corners run clockwise from the picture's top left, with y pointing up. In the diamond the same
// corners are turned 45 degrees clockwise, so the top left one is at the top.
constexpr std::array<Vec2, 4> square{{{-50, 50}, {50, 50}, {50, -50}, {-50, -50}}};
constexpr std::array<Vec2, 4> diamond{{{0, 50}, {50, 0}, {0, -50}, {-50, 0}}};
constexpr std::uint32_t black = 0xff000000, red = 0xffff0000, green = 0xff00ff00, blue = 0xff0000ff;

// The stage has its origin in the middle and y up, while rows count down from the top: (-45, 45)
// is row 315, column 595.
std::uint32_t at(const Bitmap& picture, int x, int y) { return picture.pixels[(360 - y) * 1280 + 640 + x]; }

TEST(SoftwareDisplay, DrawsPicturesUprightTurnedAndClipped) {
  SoftwareDisplay display;
  const TextureId texture = display.createTexture({2, 2, {red, green, blue, 0}});
  const Bitmap upright = display.render({{.texture = texture, .corners = square}});
  EXPECT_EQ(at(upright, -45, 45), red);
  EXPECT_EQ(at(upright, 45, 45), green);
  EXPECT_EQ(at(upright, -45, -45), blue);
  EXPECT_EQ(at(upright, -51, 45), black);

  const Bitmap turned =
      display.render({{.texture = texture, .corners = diamond, .clip = {{-30, -99}, {99, 99}}}});
  EXPECT_EQ(at(turned, 0, 45), red);
  EXPECT_EQ(at(turned, 45, 0), green);
  // This point is outside the diamond, as 40 + 40 exceeds 50. The next one is inside it, but left
  // of the clip's edge at -30.
  EXPECT_EQ(at(turned, 40, 40), black);
  EXPECT_EQ(at(turned, -45, 0), black);
}

TEST(SoftwareDisplay, BlendsATintOverWhatLiesBelow) {
  const Bitmap picture = SoftwareDisplay().render({{.corners = square, .tint = Color::hex(0x0000ff)},
                                                   {.corners = square, .tint = Color::hex(0xff0000, 0.5f)}});
  const std::uint32_t pixel = at(picture, 0, 0);
  EXPECT_NEAR(pixel >> 16 & 255, 128, 1);
  EXPECT_EQ(pixel >> 8 & 255, 0u);
  EXPECT_NEAR(pixel & 255, 128, 1);
}

TEST(QuadClipping, CutsThePictureAlongWithItsOutline) {
  const Outline cut = clipped({.corners = square, .clip = {{0, -99}, {99, 25}}});
  ASSERT_EQ(cut.count, 4);
  for (int i = 0; i < cut.count; ++i) {
    const auto [position, uv] = cut.points[i];
    EXPECT_TRUE((Rect{{0, -50}, {50, 25}}.contains(position)));
    // The texture spans the 100 units of the square, so the cut at x = 0 gives u = 0.5 and the one
    // at y = 25 gives v = 0.25.
    EXPECT_FLOAT_EQ(uv.x, (position.x + 50) / 100);
    EXPECT_FLOAT_EQ(uv.y, (50 - position.y) / 100);
  }
  // The box reaches 40 each way and the diamond 50, so each of the four tips is cut off and leaves
  // two points.
  EXPECT_EQ(clipped({.corners = diamond, .clip = Rect::around({}, {80, 80})}).count, 8);
  EXPECT_LT(clipped({.corners = square, .clip = {{60, 0}, {99, 99}}}).count, 3);
}

}  // namespace
}  // namespace kolvash
