/*
 * Puts a shop's pre-level scene together under one ButtonManager, which moves between the upgrade
 * screen, the interior screen and the level. The builders fill in the manager's fields, and later
 * steps read them back: addWayOn needs both canvases, and the hearts counter needs the life
 * controller. The bar belongs to neither screen, so its counters and back button stay when the
 * screens change.
 */
#include "scenes/prelevel/prelevel.h"

#include "progression/button_manager.h"
#include "scenes/help/help.h"
#include "scenes/kit/kit.h"
#include "scenes/lives/lives.h"
#include "scenes/powerups/powerups.h"
#include "scenes/prelevel/interior_screen.h"
#include "scenes/prelevel/upgrade_screen.h"
#include "scenes/rewards/rewards.h"
#include "scenes/shared/shared.h"
#include "shell/keys.h"

namespace kolvash {
namespace {

void addWayOn(ButtonManager& flow, const ShopInfo& shop) {
  Game& game = flow.game();
  const auto next = [&flow] { flow.BtnNext(); };
  // A store without a current level counts as level 1. The shop turns the stored number into an
  // index of its own, and levelBegin makes that the number on the sign.
  const int level = shop.levelBegin + shop.levelIndex(game.store().getInt(keys::nowLevel, 1));
  const std::string levelName = shape(game.text("prelevel.level") + std::to_string(level));
  kit::addSign(*flow.canvasUpgrade, "sign", shop.title + "، " + levelName, {420, 318}, {400, 64});
  kit::addButton(*flow.canvasUpgrade, "btnNext", game.text("prelevel.next"), {510, -312},
                 {kit::Tone::Green, {220, 76}, "icon/next"}, next);

  // Runs the same BtnNext as the upgrade screen's button, so the manager has to tell from its own
  // state which step comes next.
  const kit::RoundButton play = kit::addRoundButton(*flow.canvasInterior, "btnPlay", "icon/play", {554, -256},
                                                    kit::Tone::Green, next, 124);
  kit::addCaption(play, game.text("prelevel.play")).style.size = 24;
  kit::pulse(play.object, 0.04f).layer = layers::Interface;
}

}  // namespace

// shopIndex isn't checked, so it must be a valid position in the catalog's shops.
void buildPreLevelScene(Object& root, int shopIndex) {
  const ShopInfo& shop = root.game().service<Catalog>().shops()[shopIndex];
  UIController& ui = buildUiController(root);
  auto& flow = root.addChild("flow").add<ButtonManager>();
  flow.strCoreName = shop.scene.name;
  flow.canvasUpgrade = buildUpgradeScreen(root, ui, shop).object();
  flow.canvasInterior = buildInteriorScreen(root, ui, shop).object();
  flow.lifeController = buildLives(root, ui);
  buildMenuAds(root, ui);
  flow.goToScene = buildLoadingScreen(root);
  // Dereferences both canvases, so it can't come before the screens are built.
  addWayOn(flow, shop);

  Object& bar = root.addChild("bar");
  bar.layer = layers::Interface;
  buildChocolateStock(root, ui, bar, {-586, 312});
  addHeartsCounter(*flow.lifeController, bar, {-372, 322});
  addBalanceCounters(ui, bar, {-24, 322});
  const auto back = [&flow] { flow.BtnBack(); };
  // The device's back key and the button on the bar share one action.
  kit::pressOnBack(
      kit::addRoundButton(bar, "btnBack", "icon/back", {-584, -312}, kit::Tone::Saffron, back).button);
  buildUpgradeHelp(flow, root);
}

}  // namespace kolvash
