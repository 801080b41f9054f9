#include "scenes/powerups/powerups.h"

#include "progression/power_up_select.h"
#include "scenes/kit/kit.h"
#include "shell/ui_controller.h"

namespace kolvash {
namespace {

using powerups::chocolateIndex;

constexpr const char* icons[] = {"icon/fast-assistant", "icon/auto-delivery", "icon/double-tip",
                                 "icon/chocolate"};

void addBuyPanel(PowerupEngine& engine, Object& root, std::string name, int layer) {
  Game& game = root.game();
  kit::Panel& panel = kit::addPanel(root, std::move(name), "", {.size = {660, 430}, .layer = layer});
  // Over the panel that it was opened from.
  panel.object().order = 5;
  Object& body = *panel.body;
  engine.panelAddPowerup = panel.object();
  engine.txtTitleAdd = panel.title;

  Object& well = kit::addWell(body, "pack", {172, -12}, {220, 300});
  kit::addGlow(well, "glow", {0, 42}, 210);
  engine.imgPowerup = addImage(well, "picture", "", {0, 42});
  kit::bob(engine.imgPowerup->object().setScale(2), 5);
  engine.txtCount = addLabel(well, "count", "", {38, -100}, kit::headingText(48));
  addLabel(well, "unit", game.text("powerups.pieces"), {-28, -102}, kit::headingText(32));

  engine.txtDescription = addLabel(body, "description", "", {-118, 74}, kit::bodyText(26, {320, 140}));
  const kit::TextButton buy = kit::addPriceButton(body, "btnBuy", kit::Currency::Gem, 0, {-118, -48},
                                                  [&engine] { engine.btnBuy(); }, {230, 80});
  engine.txtCoin = buy.label;
  addLabel(body, "balanceTitle", game.text("powerups.balance"), {-38, -132}, kit::noteText(22));
  engine.txtBalance = kit::addCounter(body, "balance", "icon/gem", {-190, -134}, 140).label;
}

PowerupEngine& addEngine(Object& object, Object& root, std::string panelName, int layer = layers::Panel) {
  Game& game = object.game();
  auto& engine = object.add<PowerupEngine>();
  engine.offers = readPowerupOffers(game);
  for (std::size_t i = 0; i < engine.sprPowerup.size(); ++i) engine.sprPowerup[i] = game.sprite(icons[i]);
  engine.sprPowerupInactive = game.sprite("icon/lock");
  engine.sprHashyiePowerUp = {game.sprite("powerup/frame/plain"), game.sprite("powerup/frame/chosen")};
  engine.sprBgPowerUp = {game.sprite("powerup/face/locked"), game.sprite("powerup/face/open")};
  addBuyPanel(engine, root, std::move(panelName), layer);
  return engine;
}

/// Its paths are the power-up's name, such as "Anam2x", followed by "/button" and "/btnAdd".
Object& addPowerupButton(PowerupEngine& engine, Object& parent, int index, Vec2 at) {
  Object& place = parent.addChild(std::string(powerups::all[index].strPlayerPrefsName.substr(5)), at);
  Image& face = addImage(place, "button", "");
  Object& object = face.object();
  const Vec2 corner{38, -34};
  Image& picture = addImage(object, "picture", "");
  Image& frame = addImage(object, "frame", "");
  Object& count = addImage(object, "count", "ui/pill", corner, Vec2{52, 40}).object();
  const kit::RoundButton add = kit::addRoundButton(
      place, "btnAdd", "icon/plus", corner, kit::Tone::Green, [&engine, index] { engine.openPanel(index); },
      50);
  // The dead button under it is part of its target.
  add.button.size = {120, 116};
  add.button.offset = {-30, 26};
  engine.buttons.push_back(
      {.index = index,
       .btnPowerup = object.add<Button>(Vec2{96, 96}, [&engine, index] { engine.click(index); }),
       .imgPowerup = picture,
       .imgHashyiePowerUp = frame,
       .imgBgPowerUp = face,
       .objTedad = count,
       .objBtnAdd = add.object,
       .objTik = kit::popOnShow(kit::addIcon(object, "tick", "icon/check", corner, 46).object()),
       .txtTedad = addLabel(count, "value", "", {0, 2}, kit::bodyText(23, {46, 36}))});
  return place;
}

/// Tells when a locked power-up opens, and sells an open one.
Button::Action offer(PowerupEngine& engine, int index) {
  return [&engine, index] { engine.unlocked(index) ? engine.openPanel(index) : engine.click(index); };
}

void addSlot(PowerUpSelect& picker, Vec2 at) {
  const int slot = std::ssize(picker.selectPowerUpScript);
  Object& object = kit::addWell(picker.object(), "slot" + std::to_string(slot), at, {84, 76});
  object.add<Button>(Vec2{84, 76}, [&picker, slot] { picker.OpenPanel(slot); });
  Object& list = kit::addCard(object, "list", {0, 110}, {380, 130}).hide();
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
    entry.SetEleman();
    row.add<Button>(Vec2{84, 110}, [&entry] { entry.SelectPowerUp(); });
  }
  Label& count = addLabel(object, "count", "", {28, -24}, kit::outlinedText(22));
  count.object().hide();
  picker.selectPowerUpScript.push_back({addImage(object, "picture", "", {}, Vec2{52, 52}), count,
                                        kit::addBadge(object, "open", {36, 30}).object, list});
}

PowerUpSelect& addSlotPicker(Object& body, UIController& ui, const PowerupEngine& engine, Vec2 at) {
  Game& game = body.game();
  auto& picker = body.addChild("slots", at).add<PowerUpSelect>();
  picker.uiController = ui;
  picker.sprLock = game.sprite("icon/lock");
  picker.sprAdd = game.sprite("icon/plus");
  for (std::size_t i = 0; i < powerups::all.size(); ++i) {
    const Powerup& powerup = powerups::all[i];
    picker.allPowerUp.push_back(
        {std::string(powerup.strPlayerPrefsName), powerup.count(game.store()), engine.sprPowerup[i]});
  }
  addLabel(picker.object(), "title", game.text("powerups.slots"), {160, 2}, kit::noteText(26));
  for (int slot = 0; slot < 3; ++slot) addSlot(picker, {-20 - 96.f * slot, 0});
  return picker;
}

}  // namespace

PowerupEngine& buildPowerupChoice(Object& root, UIController& ui, Object& parent, Vec2 at) {
  Object& row = parent.addChild("powerups", at);
  PowerupEngine& engine = addEngine(row, root, "panelAddPowerup");
  engine.uiController = ui;
  for (int index = 0; index < chocolateIndex; ++index) {
    Object& place = addPowerupButton(engine, row, index, {(1 - index) * 140.f, 16});
    addLabel(place, "title", engine.offers[index].strTitle, {0, -72}, kit::noteText(20));
  }
  return engine;
}

void buildPowerupShop(Object& root, UIController& ui, Object& buttonParent, Vec2 buttonAt) {
  Game& game = root.game();
  kit::Panel& panel =
      kit::addPanel(root, "panelPowerupShop", game.text("powerups.shop"), {.size = {1100, 600}});
  kit::addCaption(kit::addRoundButton(buttonParent, "btnPowerupShop", icons[0], buttonAt, kit::Tone::Plum,
                                      [&panel] { panel.open(); }),
                  game.text("powerups.shopButton"));

  Object& shelf = panel.body->addChild("ShokolatPowerUp");
  PowerupEngine& engine = addEngine(shelf, root, "panelAddPowerupShop");
  engine.uiController = ui;
  ui.ShokolatPowerUp = engine;
  auto& stock = shelf.add<ShopPowerUp>();
  stock.powerUpSelect = addSlotPicker(*panel.body, ui, engine, {0, -216});
  engine.afterPurchase = [&stock] { stock.showStock(); };

  for (int index = 0; index < std::ssize(engine.offers); ++index) {
    Object& card =
        kit::addCard(shelf, "card" + std::to_string(index), {(1.5f - index) * 252, 34}, {242, 404});
    addPowerupButton(engine, card, index, {0, 134});
    engine.buttons.back().btnPowerup->onClick = offer(engine, index);
    addLabel(card, "title", engine.offers[index].strTitle, {0, 56}, kit::headingText(26));
    addLabel(card, "description", engine.offers[index].description, {0, -20}, kit::bodyText(20, {216, 110}));
    stock.txtCountPowerUp.push_back(&addLabel(card, "stock", "", {0, -96}, kit::noteText(22)));
    kit::addButton(card, "btnOffer", game.text("powerups.buy"), {0, -152},
                   {kit::Tone::Plum, {180, 66}, "icon/gem"}, offer(engine, index));
  }
}

void buildChocolateStock(Object& root, UIController& ui, Object& parent, Vec2 at) {
  Object& object = parent.addChild("ShokolatPowerUp", at).setScale(0.8f);
  PowerupEngine& engine = addEngine(object, root, "panelAddPowerup");
  engine.uiController = ui;
  ui.ShokolatPowerUp = engine;
  addPowerupButton(engine, object, chocolateIndex, {});
  engine.buttons.back().btnPowerup->onClick = offer(engine, chocolateIndex);
}

PowerupEngine& buildPowerupSeller(Object& root) {
  // It has no buttons of its own, so it never clears the choice that the level is about to spend.
  PowerupEngine& engine =
      addEngine(root.addChild("PowerupEngine"), root, "panelAddPowerup", layers::LevelPanel);
  engine.isCore = true;
  return engine;
}

}  // namespace kolvash
