/*
 * Checks that cutting hidden parts out of a draw list leaves the picture the same, pixel for
 * pixel, while the painted area shrinks. The trimmer first learns the pixels of each texture, then
 * trims lists of random quads, and the software display renders the list before and after for
 * comparison.
 */
#include "platform/desktop/overdraw.h"

#include <gtest/gtest.h>

#include "engine/affine.h"
#include "engine/random.h"
#include "platform/desktop/quad_clipping.h"
#include "platform/desktop/software_display.h"

namespace kolvash {
namespace {

/// A solid plate with a clear hole, a half-clear band and a clear margin. Its sides are no whole blocks.
Bitmap plate() {
  Bitmap bitmap{403, 301};
  for (int y = 0; y < bitmap.height; ++y) {
    for (int x = 0; x < bitmap.width; ++x) {
      const bool clear = std::hypot(x - 120, y - 100) < 60 || x > 360;
      // The colour changes every two pixels across and down, so a picture that is shifted or
      // stretched by trimming shows.
      bitmap.pixels.push_back(clear ? 0 : y > 250 ? 0x80008000 : 0xff000000 | x / 2 << 16 | y / 2);
    }
  }
  return bitmap;
}

// The unit corners span two units, hence the halved size. A negative width or height mirrors the
// picture.
Quad quadAt(TextureId texture, Vec2 at, Vec2 size, float degrees = 0) {
  const Affine place = Affine::of(at, degrees, size / 2);
  return {texture, {place({-1, 1}), place({1, 1}), place({1, -1}), place({-1, -1})}};
}

// Adds up what each quad paints by its bounding box within its clip. Overlaps count repeatedly,
// since this measures painting work, not coverage.
float areaOf(const DrawList& quads) {
  float area = 0;
  for (const Quad& quad : quads) {
    const Vec2 size = boundsOf(quad).intersection(quad.clip).size();
    area += size.x * size.y;
  }
  return area;
}

TEST(Overdraw, TrimmingSavesPixelsAndChangesNone) {
  SoftwareDisplay display;
  OverdrawTrimmer trimmer;
  const TextureId texture = display.createTexture(plate());
  trimmer.learn(texture, plate());
  trimmer.learn(noTexture, {1, 1, {0xffffffff}});

  // The fixed seed makes a failing round repeatable.
  Random random(7);
  // Steps of a quarter put many edges between whole pixels, where rounding could go wrong.
  const auto between = [&](int low, int high) { return random.range(low * 4, high * 4) / 4.f; };
  for (int round = 0; round < 4; ++round) {
    DrawList quads{quadAt(noTexture, {}, stageSize)};
    for (int i = 0; i < 16; ++i) {
      // The remainders mix the features: quad 6 is turned and shows part of its texture, 10 is
      // translucent and does the same, and 13 is turned and clipped.
      const Vec2 size{between(30, 900) * (i % 3 ? 1 : -1), between(30, 700) * (i % 5 ? 1 : -1)};
      Quad& quad = quads.emplace_back(
          quadAt(texture, {between(-600, 600), between(-350, 350)}, size, i % 7 == 6 ? 30 : 0));
      if (i % 6 == 4) quad.tint.a = 0.6f;
      if (i % 4 == 1) quad.clip = {{-333, -201}, {405, 150}};
      if (i % 4 == 2) quad.uv = {{0.2f, 0.1f}, {0.95f, 0.7f}};
    }
    const DrawList& trimmed = trimmer.trim(quads);
    EXPECT_TRUE(display.render(trimmed).pixels == display.render(quads).pixels) << "round " << round;
    EXPECT_LT(areaOf(trimmed), 0.85f * areaOf(quads));

    // A window draws these without blending, so nothing may show through them.
    for (const Quad& quad : trimmed) {
      if (!quad.opaque || quad.texture == noTexture || round > 0) continue;
      // Draws the quad alone and then over a plain one of the same outline. A pixel that lets
      // anything through would differ.
      EXPECT_TRUE(display.render({quad}).pixels ==
                  display.render({Quad{.corners = quad.corners, .clip = quad.clip}, quad}).pixels);
    }
  }
}

TEST(Overdraw, TheMarginsOfAWideWindowAreLeftAlone) {
  OverdrawTrimmer trimmer;
  Quad tile = quadAt(noTexture, {700, 0}, {200, 200});
  // The stage ends at x = 640, so what the clip leaves of this tile lies wholly beside the stage,
  // where a wide window still shows it.
  tile.clip = {{640, -360}, {840, 360}};
  const DrawList& trimmed = trimmer.trim({tile});
  ASSERT_EQ(trimmed.size(), 1u);
  EXPECT_EQ(trimmed[0].clip, tile.clip);
}

}  // namespace
}  // namespace kolvash
