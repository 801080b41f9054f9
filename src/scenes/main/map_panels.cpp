/*
 * Builds the two panels that belong to the map: the one for a level, with star targets, start
 * button and a card of new goods, and the one for a shop that is still shut. Titles, incomes,
 * counts and pictures that change are left empty here, and their labels and images are stored in
 * the LevelController. That controller has to exist already, since scene.levels is read at once,
 * so buildMap comes first. For the goods the control runs the other way: the controller holds a
 * callback into goodsIntroducedAt.
 */
#include "engine/art.h"
#include "scenes/main/parts.h"
#include "scenes/shared/goods.h"
#include "shell/catalog.h"
#include "shell/level_controller.h"

namespace kolvash {
namespace {

std::vector<GoodsArray> goodsIntroducedAt(Game& game, int level) {
  const Catalog& catalog = game.service<Catalog>();
  const auto& fruit = catalog.station(StationKind::Fruit).products;
  std::vector<GoodsArray> goods;
  for (const Upgradable* product : catalog.newProducts(level)) {
    if (goods.size() == LevelController::mostNewGoods) break;
    const Sprite* sprite = game.sprite(goodsSprite(*product, "whole", 1));
    // Fruit needs no name; its dish is drawn at half size.
    const bool inDish = std::ranges::any_of(fruit, [&](const Upgradable& each) { return &each == product; });
    const Vec2 size = sprite->ink.size();
    // Fits the inked part into 130 by 84. Ink of 200 by 120 gives the smaller of 0.65 and 0.7, so
    // 0.65, or 1.3 in a dish, where the half-size dish takes the doubling back.
    const float scale = std::min(130 / size.x, 84 / size.y) * (inDish ? 2 : 1);
    goods.push_back({sprite,
                     product->title,
                     inDish,
                     {scale, scale},
                     Vec2{0, inDish ? 28.f : 18} - sprite->ink.centre() * scale});
  }
  return goods;
}

/// Makes the card of new goods as tall as the goods that it is shown with.
class FitToGoods : public Component {
protected:
  // Reads which goods are shown and where, so both have to be set before the card is enabled. It
  // takes them to be centred on the shelf: goods at 130 and -130 give a height of 460 and a
  // heading at 232, a single one at 0 gives 200 and 102.
  void onEnable() override {
    float top = 0;
    for (const auto& good : object().at("shelf").children()) {
      if (good->shown()) top = std::max(top, good->position.y);
    }
    object().get<Image>()->size = Vec2{210, 2 * top + 200};
    object().at("heading").position.y = top + 102;
  }
};

void addNewGoods(LevelController& levels, Object& body) {
  Game& game = body.game();
  Object& card = kit::addCard(body, "newGoods", {-462, -16}, {210, 590});
  card.add<FitToGoods>();
  Object& shelf = card.addChild("shelf", {0, -8});
  for (std::size_t i = 0; i < levels.newGoodViews.size(); ++i) {
    Image& dish = addImage(shelf, "good" + std::to_string(i + 1), "");
    kit::addGlow(dish.object(), "glow", {0, 18}, 170, Color::hex(0xffd45e, 0.7f));
    levels.newGoodViews[i] = {dish, addImage(dish.object(), "picture", ""),
                              addLabel(dish.object(), "name", "", {0, -43}, kit::bodyText(23, {190, 40}))};
  }
  // The heading gets its height above the shelf from FitToGoods, which finds both by name.
  kit::addSign(card, "heading", game.text("map.newGoods"), {}, {190, 58});
  levels.panelNewGoods = card;
  levels.sprZarf = game.sprite("map/dish");
  levels.newGoods = [&game](int level) { return goodsIntroducedAt(game, level); };
}

void addLevelPanel(MainScene& scene) {
  Game& game = scene.root.game();
  LevelController& levels = *scene.levels;
  kit::Panel& panel = kit::addPanel(scene.root, "panelLevel", "", {.size = {690, 620}});
  Object& body = *panel.body;
  levels.panelLevel = panel.object();
  levels.txtTitlePanel = panel.title;

  addLabel(body, "targets", game.text("map.targets"), {0, 238}, kit::noteText(23));
  for (int stars = 1; stars <= 3; ++stars) {
    // From right to left: one star at 196, two at 0, three at -196.
    Object& card =
        kit::addCard(body, "target" + std::to_string(stars), {(2 - stars) * 196.f, 142}, {184, 146});
    kit::addStars(card, "stars", {0, 26}, 50).show(stars);
    kit::addIcon(card, "coin", "icon/coin", {-50, -32}, 38);
    levels.txtStar[stars - 1] = addLabel(card, "income", "", {20, -32}, kit::bodyText(32, {104, 50}));
  }
  scene.powerUpArea = kit::addWell(body, "powerUps", {0, -42}, {580, 190});
  scene.levelPanelSide = body.addChild("side", {462, -16});
  levels.btnStart =
      kit::addButton(body, "btnStart", game.text("map.start"), {0, -208},
                     {kit::Tone::Green, {300, 92}, "icon/play"}, [&levels] { levels.StartLevel(); })
          .object;
  addNewGoods(levels, body);
}

void addShutShopPanel(MainScene& scene) {
  Game& game = scene.root.game();
  LevelController& levels = *scene.levels;
  kit::Panel& panel = kit::addPanel(scene.root, "panelNewStore", "", {.size = {860, 500}});
  Object& body = *panel.body;
  levels.panelNewStore = panel.object();
  levels.txtTitlePanelNewStore = panel.title;
  levels.imgPanelNewStore = addImage(body, "shop", "", {-215, -168});
  Object& shop = levels.imgPanelNewStore->object().setScale(0.92f);
  kit::addIcon(shop, "padlock", "icon/lock", {0, 90}, 90);
  kit::addStars(shop, "stars", {0, 220}, 36, false).show(3);
  levels.txtPanelNewStore = addLabel(body, "text", "", {165, 92}, kit::bodyText(28, {410, 170}));

  // The name is both the object's and the end of the caption's text key, as in "map.starsNow".
  const auto addCount = [&](const std::string& name, float x) -> Label& {
    Object& well = kit::addWell(body, name, {x, -92}, {196, 140});
    addLabel(well, "caption", game.text("map." + name), {0, 36}, kit::noteText(23));
    return kit::addCounter(well, "stars", "icon/star", {6, -22}, 150).label;
  };
  levels.txtStarNow = addCount("starsNow", 270);
  levels.txtStarLimit = addCount("starsNeeded", 60);
}

}  // namespace

void buildMapPanels(MainScene& scene) {
  addLevelPanel(scene);
  addShutShopPanel(scene);
}

}  // namespace kolvash
