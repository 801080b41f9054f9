/*
 * Builds the main scene's power-up parts in one chain: the choice row, then the slot picker, then
 * the shop. The picker takes its pictures from the choice's engine, and the shop gives the
 * finished picker to its stock component, so the order can't change. The choice and the shop each
 * have a PowerupEngine of their own, with separate buy panels under the scene root. A purchase in
 * the shop refreshes the stock figures through afterPurchase.
 */
#include "scenes/powerups/main_powerups.h"

#include "progression/power_up_select.h"
#include "scenes/powerups/powerups.h"

namespace kolvash {
namespace {

/// Showing the level panel clears the choice.
PowerupEngine& addChoice(MainScene& scene) {
  Object& row = scene.powerUpArea->addChild("powerups");
  PowerupEngine& engine = addPowerupEngine(row, scene.root, "panelAddPowerup");
  engine.uiController = scene.ui;
  // Chocolate gets no button here. The row runs from right to left: index 0 stands at x = 180,
  // index 1 at 0 and index 2 at -180.
  for (int index = 0; index < powerups::chocolateIndex; ++index) {
    Object& place = addPowerupButton(engine, row, index, {(1 - index) * 180.f, 20});
    addLabel(place, "title", engine.offers[index].strTitle, {0, -78}, kit::bodyText(23));
  }
  return engine;
}

// The slot's number is the length of selectPowerUpScript, so each call must push exactly one
// entry, as the last statement does. The list gets one row per entry of picker.allPowerUp, which
// has to be filled first.
void addSlot(PowerUpSelect& picker, Vec2 at) {
  const int slot = std::ssize(picker.selectPowerUpScript);
  Object& object = kit::addWell(picker.object(), "slot" + std::to_string(slot), at, {104, 96});
  object.add<Button>(Vec2{104, 96}, [&picker, slot] { picker.OpenPanel(slot); });
  Object& list = kit::addCard(object, "list", {-260, 0}, {380, 130}).hide();
  for (int i = 0; i < std::ssize(picker.allPowerUp); ++i) {
    Object& row = list.addChild("entry" + std::to_string(i), {135 - 90.f * i, 0});
    auto& entry = row.add<PowerUpPrefab>();
    entry.powerUpSelect = picker;
    entry.powerUp = picker.allPowerUp[i];
    entry.item = slot;
    entry.index = i;
    entry.imgPowerUp = addImage(row, "picture", "", {0, 16});
    // The name is a store key, which no player needs to read.
    entry.txtName = addLabel(row, "name", "");
    entry.txtName->object().hide();
    entry.txtCount = addLabel(row, "count", "", {0, -38});
    // Comes after the entry has its picker, its power-up and its labels.
    entry.SetEleman();
    row.add<Button>(Vec2{84, 110}, [&entry] { entry.SelectPowerUp(); });
  }
  Label& count = addLabel(object, "count", "", {28, -24}, kit::outlinedText(22));
  count.object().hide();
  picker.selectPowerUpScript.push_back({addImage(object, "picture", "", {}, Vec2{60, 60}), count,
                                        kit::addBadge(object, "open", {44, 40}).object, list});
}

PowerUpSelect& addSlotPicker(MainScene& scene, const PowerupEngine& engine) {
  Game& game = scene.root.game();
  auto& picker = kit::addCard(*scene.levelPanelSide, "slots", {-16, -16}, {170, 400}).add<PowerUpSelect>();
  picker.uiController = scene.ui;
  picker.sprLock = game.sprite("icon/lock");
  picker.sprAdd = game.sprite("icon/plus");
  // One index picks both the power-up and its picture, so engine.sprPowerup has to follow the
  // order of powerups::all.
  for (std::size_t i = 0; i < powerups::all.size(); ++i) {
    const Powerup& powerup = powerups::all[i];
    picker.allPowerUp.push_back(
        {std::string(powerup.strPlayerPrefsName), powerup.count(game.store()), engine.sprPowerup[i]});
  }
  kit::addSign(picker.object(), "title", game.text("powerups.slots"), {0, 202}, {160, 58});
  for (int slot = 0; slot < 3; ++slot) addSlot(picker, {0, 106 - 114.f * slot});
  return picker;
}

void addShop(MainScene& scene, PowerUpSelect& picker) {
  Game& game = scene.root.game();
  kit::Panel& panel =
      kit::addPanel(scene.root, "panelPowerupShop", game.text("powerups.shop"), {.size = {1100, 540}});
  scene.addButton(MenuButton::Powerups, [&panel] { panel.open(); });

  Object& shelf = panel.body->addChild("ShokolatPowerUp");
  PowerupEngine& engine = addPowerupEngine(shelf, scene.root, "panelAddPack");
  engine.uiController = scene.ui;
  scene.ui.ShokolatPowerUp = engine;
  auto& stock = shelf.add<ShopPowerUp>();
  stock.powerUpSelect = picker;
  engine.afterPurchase = [&stock] { stock.showStock(); };

  for (int index = 0; index < std::ssize(engine.offers); ++index) {
    Object& card =
        kit::addCard(shelf, "card" + std::to_string(index), {(1.5f - index) * 252, -10}, {242, 428});
    addPowerupButton(engine, card, index, {0, 144});
    // Replaces the tap that addPowerupButton has just set, so that an open power-up is sold here
    // instead of chosen. buttons.back() is this card's button only until the next one is added.
    engine.buttons.back().btnPowerup->onClick = offerPowerup(engine, index);
    addLabel(card, "title", engine.offers[index].strTitle, {0, 64}, kit::headingText(27));
    addLabel(card, "description", engine.offers[index].description, {0, -20}, kit::bodyText(21, {216, 130}));
    // Pushed in the order of the offers, so a label's position is its power-up's index.
    stock.txtCountPowerUp.push_back(&addLabel(card, "stock", "", {0, -104}, kit::noteText(23)));
    kit::addButton(card, "btnOffer", game.text("powerups.buy"), {0, -162},
                   {kit::Tone::Plum, {180, 66}, "icon/gem"}, offerPowerup(engine, index));
  }
}

}  // namespace

// The calls run from the inside out: the choice, the slots, the shop.
void buildMainPowerups(MainScene& scene) { addShop(scene, addSlotPicker(scene, addChoice(scene))); }

}  // namespace kolvash
