/*
 * Builds the customer, assistant and guide figures and plays their clips, checking that a hand
 * moves in each clip and that the rest pose returns with as many pictures as before. The test
 * lists the clips by kind of figure and passes every figure to one shared check, which hides it
 * afterwards.
 */
#include "scenes/figures/figures.h"

#include <gtest/gtest.h>

#include "drive/driver.h"
#include "engine/image.h"

namespace kolvash {
namespace {

using Names = std::vector<std::string>;

// Counts through the whole tree below the object. An Image without a sprite does not count, so a
// prop may be removed or merely emptied.
int picturesIn(const Object& object) {
  const Image* image = object.get<Image>();
  int count = image && image->sprite ? 1 : 0;
  for (const auto& child : object.children()) count += picturesIn(*child);
  return count;
}

/// Every clip moves the figure, and going back to rest leaves no prop or sign of a mood behind.
void expectPlays(Driver& driver, Skeleton& figure, const Names& clips) {
  const auto handAfter = [&](int frames) {
    driver.frames(frames);
    driver.game().draw();
    return figure.object().at("body/rightForearm/hand").worldPosition();
  };
  const std::string rest = figure.current();
  handAfter(1);
  const int pictures = picturesIn(figure.object());
  for (const std::string& clip : clips) {
    SCOPED_TRACE(figure.object().name + " " + clip);
    figure.play(clip);
    // One frame passes first, so that the jump from rest into the clip's opening pose is not taken
    // for movement.
    const Vec2 before = handAfter(1);
    EXPECT_GT(distance(before, handAfter(7)), 0);
    figure.play(rest);
    handAfter(1);
    EXPECT_EQ(picturesIn(figure.object()), pictures);
  }
  figure.object().hide();
}

TEST(Figures, EveryFigurePlaysEveryClip) {
  const Names customer{"adi", "idle-istadan", "walk", "negaran", "narahat", "asabani", "khoshhali"};
  Names assistant{"istadan-adi", "istadan-ba tey"};
  for (std::string work :
       {"rah raftan-adi", "rah raftan-ba tey", "tey zadan", "rah raftan-ba baste", "jens chidan"}) {
    // Each work adds two clips, such as "tey zadan" and "tey zadan-tiz".
    assistant.insert(assistant.end(), {work, work + "-tiz"});
  }

  Driver driver;
  Object& root = driver.open([](Object&) {});
  for (int i = 0; i < 12; ++i) {
    expectPlays(driver, buildCustomerFigure(root, "customer" + std::to_string(i), i), customer);
  }
  for (int i = 0; i < 4; ++i) {
    for (Facing facing : {Facing::Front, Facing::Back}) {
      expectPlays(driver, buildAssistantFigure(root, "assistant" + std::to_string(i), i, facing), assistant);
    }
  }
  expectPlays(driver, buildGuideFigure(root, "guide"), {"idle", "talk", "point", "walk"});

  // One past the last customer, 11, must be refused.
  EXPECT_THROW(buildCustomerFigure(root, "stranger", 12), Fault);
}

}  // namespace
}  // namespace kolvash
