#include "scenes/kit/kit.h"

#include <gtest/gtest.h>

#include "drive/driver.h"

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
  d.game().timeScale = 0;
  panel->open();
  d.wait(0.4);
  EXPECT_EQ(panel->body->scale.x, 1);
  EXPECT_FALSE(d.canTap("under"));

  d.tap("close");
  EXPECT_FALSE(d.canTap("buy"));
  d.wait(0.3);
  EXPECT_TRUE(d.canTap("under"));
}

TEST_F(KitPanel, OpenedAgainWhileClosingItStaysOpen) {
  panel->open();
  panel->close();
  d.frames(3);
  panel->open();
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

}  // namespace
}  // namespace kolvash
