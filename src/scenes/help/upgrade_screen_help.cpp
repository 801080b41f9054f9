// The tutorials of a pre-level scene.
#include "progression/button_manager.h"
#include "progression/product_manager.h"
#include "scenes/help/guide_overlay.h"
#include "scenes/help/help.h"
#include "scenes/help/pages.h"
#include "scenes/help/pointers.h"
#include "shell/layers.h"
#include "tutorial/tavrek_scripts.h"
#include "tutorial/upgrade_help.h"

namespace kolvash {

// Call this once the upgrade canvas, the interior canvas and the bar are built. The product
// manager, its `btnUpgrade` and the buttons to copy are dereferenced here without a check.
void buildUpgradeHelp(ButtonManager& flow, Object& root) {
  using namespace help;
  using enum GuideOverlay::Side;
  auto& help = root.addChild("help").add<UpgradeHelp>();
  ProductManager& products = *flow.canvasUpgrade->get<ProductManager>();
  help.productManager = products;
  const GuideOverlay overlay(root, [&help] { help.nextStepHelp(); });
  help.panelHelp = overlay.panel;
  help.panelLock = root.addChild("helpLock").hide();
  help.panelLock->layer = layers::Help;
  help.panelLock->add<Blocker>();
  help.btnHelp = overlay.goOn;
  help.tavrekScripts = overlay.guide.add<TavrekScripts>();

  // The order of the entries matters: the first five become steps 4 to 8, and the last two are
  // `step9` and `step9Bought`. With fewer than seven pages `at` throws.
  const std::vector<DataNode> pages = pagesOf(root.game(), "upgrade");
  help.step4 = overlay.addPage(pages.at(0));
  help.step5 = overlay.addPage(pages.at(1));
  help.step6 = overlay.addPage(pages.at(2));
  help.step7 = overlay.addPage(pages.at(3));
  help.step8 = overlay.addPage(pages.at(4));
  help.step9 = overlay.addPage(pages.at(5), Right);
  help.step9Bought = overlay.addPage(pages.at(6), Right);
  help.step8->add<Lift>(flow.canvasUpgrade->at("info"));
  help.btnNext = overlay.addCopy("nextHelp", *flow.canvasUpgrade->at("btnNext").get<Button>()).object();
  help.btnPlay = overlay.addCopy("playHelp", *flow.canvasInterior->at("btnPlay").get<Button>()).object();
  help.btnUpgradeChips = overlay.addCopy("upgradeHelp", *products.btnUpgrade).object();

  help.stepHelpAbnabat = overlay.addPages("sweets", Right);
  Button& sweets =
      overlay.addCopy("sweetsHelp", *root.at("bar/ShokolatPowerUp").getInChildren<Button>(), false);
  // The panel that it opens would lie under the overlay, so it waits for the last page.
  sweets.object().order = Fingers;
  // The capture copies the handler that the button has before this assignment replaces it, so
  // `openShop` is the old action and not a call to itself. It runs only when the last sweets page
  // is shown and no step is under way; otherwise a click just moves the tutorial on. `back` needs
  // at least one page in the list.
  sweets.onClick = [&help, openShop = sweets.onClick] {
    help.stepHelpAbnabat.back()->shown() && !help.midStep() ? openShop() : help.nextStepHelp();
  };
  help.abnabatButton = sweets.object();
}

}  // namespace kolvash
