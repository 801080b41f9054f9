/*
 * Makes the power-up engine, its buy panel and its buttons, which the scenes then arrange as they
 * need. addPowerupEngine comes first and gives an engine with offers, sprites and a panel but no
 * buttons; addPowerupButton then appends them one at a time. A tap on a button goes to the
 * engine's click, and the plus goes to openPanel. Callers that sell instead of choose put
 * offerPowerup's action in place of the tap. The handlers hold references to the engine, so it has
 * to outlive the buttons.
 */
#include "scenes/powerups/powerups.h"

#include "scenes/kit/kit.h"
#include "shell/ui_controller.h"

namespace kolvash {
namespace {

using powerups::chocolateIndex;

// addPowerupEngine gives icon i to power-up i, so the order here is the power-ups' own, and
// sprPowerup can't have more places than there are names.
constexpr const char* icons[] = {"icon/fast-assistant", "icon/auto-delivery", "icon/double-tip",
                                 "icon/chocolate"};

// Title, picture, count and description start empty and the price at 0. The engine keeps hold of
// them all, so one panel can serve whichever power-up openPanel is given.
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
  // The figure and its unit meet a space apart, however wide the figure is.
  engine.txtCount = addLabel(well, "count", "", {20, -100}, kit::headingText(48, {}, Align::Left));
  addLabel(well, "unit", game.text("powerups.pieces"), {8, -102}, kit::headingText(32, {}, Align::Right));

  engine.txtDescription = addLabel(body, "description", "", {-118, 74}, kit::bodyText(26, {320, 140}));
  const kit::TextButton buy = kit::addPriceButton(body, "btnBuy", Currency::Gem, 0, {-118, -48},
                                                  [&engine] { engine.btnBuy(); }, {230, 80});
  engine.txtCoin = buy.label;
  addLabel(body, "balanceTitle", game.text("powerups.balance"), {-38, -132}, kit::noteText(22));
  engine.txtBalance = kit::addCounter(body, "balance", "icon/gem", {-190, -134}, 140).label;
}

}  // namespace

// The component lives on `object` but its panel under `root`, so the two may sit in different
// parts of the scene. Setting uiController, isCore or afterPurchase is left to the caller.
PowerupEngine& addPowerupEngine(Object& object, Object& root, std::string panelName, int layer) {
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

// The count, the tick and the plus share one corner and would overlap if they were shown together.
// The tap handlers take the index by value, so they don't depend on the button's position in
// engine.buttons.
Object& addPowerupButton(PowerupEngine& engine, Object& parent, int index, Vec2 at) {
  Object& place = parent.addChild(powerups::all[index].name(), at);
  Image& face = addImage(place, "button", "");
  Object& object = face.object();
  const Vec2 corner{38, -34};
  Image& picture = addImage(object, "picture", "");
  Image& frame = addImage(object, "frame", "");
  Object& count = addImage(object, "count", "ui/pill", corner, Vec2{52, 40}).object();
  Object& tick = kit::addIcon(object, "tick", kit::toned("ui/round", kit::Tone::Green), corner, 48).object();
  kit::addIcon(tick, "check", "icon/check", {0, 3}, 52);
  const kit::RoundButton add = kit::addRoundButton(
      place, "btnAdd", "icon/plus", corner, kit::Tone::Green, [&engine, index] { engine.openPanel(index); },
      50);
  // The dead button under it is part of its target.
  add.button.size = {120, 116};
  // The target's centre is (38 - 30, -34 + 26) = (8, -8), so it spans -52 to 68 across and -66 to
  // 50 up, which takes in the whole 96 by 96 button.
  add.button.offset = {-30, 26};
  engine.buttons.push_back(
      {.index = index,
       .btnPowerup = object.add<Button>(Vec2{96, 96}, [&engine, index] { engine.click(index); }),
       .imgPowerup = picture,
       .imgHashyiePowerUp = frame,
       .imgBgPowerUp = face,
       .objTedad = count,
       .objBtnAdd = add.object,
       .objTik = kit::popOnShow(tick),
       .txtTedad = addLabel(count, "value", "", {0, 2}, kit::bodyText(23, {46, 36}))});
  return place;
}

// The lock is looked up at the tap and not when the button is built, so a power-up that opens
// later needs no new handler.
Button::Action offerPowerup(PowerupEngine& engine, int index) {
  return [&engine, index] { engine.unlocked(index) ? engine.openPanel(index) : engine.click(index); };
}

void buildChocolateStock(Object& root, UIController& ui, Object& parent, Vec2 at) {
  Object& object = parent.addChild("ShokolatPowerUp", at).setScale(0.8f);
  PowerupEngine& engine = addPowerupEngine(object, root, "panelAddPowerup");
  engine.uiController = ui;
  ui.ShokolatPowerUp = engine;
  // This engine has a single button, at position 0 of engine.buttons, although its power-up index
  // is chocolateIndex. Use the button's own index field to look up offers, not its position.
  addPowerupButton(engine, object, chocolateIndex, {});
  engine.buttons.back().btnPowerup->onClick = offerPowerup(engine, chocolateIndex);
}

}  // namespace kolvash
