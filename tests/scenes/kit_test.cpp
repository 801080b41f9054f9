/*
 * Checks how panels open, close, cover what lies under them and answer the back key. The fixture
 * puts a button and two closed panels on a bare stage, and its tests open them in the order they
 * need. The last test uses the real settings and credits panels to see what stays in sight of the
 * lower one.
 */
#include "scenes/kit/kit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <tuple>

#include "drive/driver.h"
#include "engine/stage.h"
#include "support/tutorials.h"

namespace kolvash {
namespace {

class KitPanel : public testing::Test {
protected:
  KitPanel() {
    d.open([this](Object& root) {
      kit::addButton(root, "under", "", {-500, 0});
      panel = kit::addPanel(root, "panel", "");
      kit::addButton(*panel->body, "buy", "", {});
      above = kit::addPanel(root, "above", "");
    });
  }

  Driver d;
  Ref<kit::Panel> panel, above;
};

TEST_F(KitPanel, OpensAndClosesInAPauseAndCoversWhatIsUnderIt) {
  // With game time stopped, the panel can reach full size only if its opening runs on real time.
  d.game().timeScale = 0;
  panel->open();
  d.wait(0.4);
  EXPECT_EQ(panel->body->scale.x, 1);
  EXPECT_FALSE(d.canTap("under"));

  d.tap("close");
  // The panel stops taking taps as soon as it is closed, while what lies under it is only expected
  // to be free 0.3 seconds later.
  EXPECT_FALSE(d.canTap("buy"));
  d.wait(0.3);
  EXPECT_TRUE(d.canTap("under"));
}

TEST_F(KitPanel, OpenedAgainWhileClosingItStaysOpen) {
  panel->open();
  panel->close();
  d.frames(3);
  panel->open();
  // Much longer than closing takes, so a closing that was still running would have hidden the
  // panel by now.
  d.wait(1);
  EXPECT_TRUE(d.canTap("buy"));
}

TEST_F(KitPanel, BackClosesOnlyTheTopmost) {
  panel->open();
  above->open();
  d.back();
  d.wait(0.4);
  EXPECT_FALSE(d.visible("above"));
  EXPECT_TRUE(d.visible("panel"));

  d.back();
  d.wait(0.4);
  EXPECT_FALSE(d.visible("panel"));
}

TEST_F(KitPanel, BackCannotCloseAPanelWhoseCloseButtonIsHidden) {
  panel->open();
  panel->closeButton->object().hide();
  d.back();
  d.wait(1);
  EXPECT_TRUE(d.visible("panel"));
}

/// Drawn at all, however faintly.
bool drawn(Driver& d, std::string_view path) {
  const Object& object = d.object(path);
  // Looks at what the stage really places, so an object that exists but is hidden or fully
  // transparent counts as not drawn.
  return std::ranges::any_of(d.game().stage().place(), [&](const PlacedObject& placed) {
    return placed.object == &object && placed.placement.tint.a > 0;
  });
}

TEST(KitPanels, APanelOverAnotherLeavesOnlyItsOwnRibbonAndCloseButtonInSight) {
  Driver d;
  markTutorialsSeen(d.store());
  d.load("Main");
  d.tapWhenReady("btnSettings");
  d.tapWhenReady("btnCredits");
  d.wait(0.5);
  const auto crownShown = [&](const std::string& panel) {
    const std::string body = panel + "/body/";
    return std::tuple(drawn(d, body + "titleRibbon/band"), drawn(d, body + "title"),
                      drawn(d, body + "close"));
  };
  EXPECT_EQ(crownShown("panelCredits"), std::tuple(true, true, true));
  EXPECT_EQ(crownShown("panelSettings"), std::tuple(false, false, false));

  d.tap("panelCredits/body/close");
  d.wait(0.5);
  EXPECT_EQ(crownShown("panelSettings"), std::tuple(true, true, true));
  EXPECT_TRUE(d.canTap("panelSettings/body/close"));
}

}  // namespace
}  // namespace kolvash
