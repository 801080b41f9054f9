/*
 * Builds the map view from map.json: a scroll view with pages of painted ground, shops, level
 * buttons and signposts. buildMap makes the LevelController, then walks the pages in order and
 * passes their entries to helpers, which create the objects and leave references to them in the
 * controller or in a LevelButton. The click actions lead back into the controller, which they
 * reach by reference. Level numbers and gate indices come from running counts, so the order of
 * entries in map.json decides them.
 */
#include "engine/unicode.h"
#include "scenes/main/map_scenery.h"
#include "scenes/main/parts.h"
#include "shell/catalog.h"
#include "shell/level_button.h"
#include "shell/level_controller.h"

namespace kolvash {
namespace {

// One scale for open, shut and unbuilt fronts. At 0.72 a front of 330 by 350 units comes to about
// 238 by 252, which fits the 240 by 260 that paintMapPage reserves for a shop.
constexpr float shopScale = 0.72f;

/// Lights the first stars of a bar one after the other.
Clip starsLightUp(int count) {
  Clip clip;
  for (int star = 1; star <= count; ++star) {
    // The key at 0 puts the star out again, so that a replay starts dark. Star 1 then lights at
    // 0.07, star 2 at 0.74 and star 3 at 1.41.
    clip.shown("star" + std::to_string(star) + "/lit", {{0, false}, {0.67f * star - 0.6f, true}});
  }
  return clip;
}

/// The light behind the level to play next, the pin above it, and its way of opening.
void addCurrentEffects(LevelButton& button, Object& light) {
  Object& top = button.object();
  top.order = 1;
  kit::addGlow(light.hide(), "glow", {}, 220, Color::hex(0xfff3b0));
  button.particlePlay1 = light;

  Object& pin = addImage(top, "pin", "map/pin", {0, 34}).object().hide();
  kit::addIcon(pin, "face", "figures/guide/portrait", {0, 50}, 60);
  button.particlePlay2 = kit::bob(pin, 9, 1.2f);

  Object& magic = top.addChild("magic");
  kit::addBurst(magic, "burst", {}, 130).hide();
  button.animParticleMagicGlow = magic.add<Animator>().add(
      "unlockLevel", Clip().shown("burst", {{0, false}, {0.3f, true}, {1.2f, false}}));
  // An empty path means the animator's own object. The unlocking shakes and scales the face, while
  // the looping pulse below scales its parent, so the two can overlap without writing to the same
  // scale.
  button.animImgBtn = button.imgBtn->object().add<Animator>().add(
      "unlock", Clip()
                    .rotate("", {{0, 0}, {0.08f, 14}, {0.17f, -14}, {0.26f, 14}, {0.34f, 0}})
                    .scale("", {{0, 1}, {0.3f, 0.8f}, {0.45f, 1.35f, Ease::Out}, {0.8f, 1}}));
  button.anim = button.imgBtn->object().parent()->add<Animator>().add(
      "play", Clip().loop().scale("", {{0, 1}, {0.6f, 1.12f}, {1.2f, 1}}));
  button.anim->decorative = true;
}

void addLevelButton(LevelController& levels, Object& page, int level, Vec2 at) {
  Game& game = page.game();
  Object& object = page.addChild("level" + std::to_string(level), at);
  auto& button = object.add<LevelButton>();
  button.level = level;
  button.levelController = levels;
  button.btnLevel = object.add<Button>(Vec2{92, 92}, [&button] { button.btnClick(); });
  // Its picture says that it is locked.
  button.btnLevel->disabledTint = kit::white;
  button.sprPlayed = game.sprite("map/level/played");
  button.sprOnPlay = game.sprite("map/level/current");
  button.sprGoing = game.sprite("map/level/locked");

  // Made before the body so that it lies behind the button's picture.
  Object& light = object.addChild("light");
  button.imgBtn = addImage(object.addChild("body"), "face", "map/level/locked");
  button.number = addLabel(object, "number", shape(level), {0, 0}, kit::outlinedText(33)).object();
  const kit::Stars stars = kit::addStars(object, "stars", {0, 42}, 34);
  auto& lighting = stars.object.add<Animator>();
  for (const int count : {1, 2, 3}) lighting.add(std::to_string(count) + "starScale", starsLightUp(count));
  button.objStars = stars.object;
  button.fillStar = stars.lit;
  // Kept as a callback, so the pin, glow and burst are made just for a button that asks for them.
  // A call adds new children and animators, so it should run once per button.
  button.addCurrentEffects = [&button, &light] { addCurrentEffects(button, light); };
}

Object& addShopButton(Image& front, Button::Action action) {
  auto& button = front.object().add<Button>(Vec2{300, 280}, std::move(action));
  // The shop's origin is at its foot, so the touch area is raised by half its height and covers 0
  // to 280 above it.
  button.offset = {0, 140};
  button.pressedScale = 0.97f;
  return front.object();
}

void addGate(LevelController& levels, Object& page, const ShopInfo& shop, Vec2 foot, int starLimit) {
  Game& game = page.game();
  // Taken before the push below, so it is this gate's place in the list. The click action keeps
  // the index and not a pointer to the entry, which could move as the list grows.
  const int index = static_cast<int>(levels.gates.size());
  Image& front = addShopFront(page, "gate" + std::to_string(index + 1), shopPicture(shop.index, false),
                              shop.title, foot, shopScale);
  Object& lock = addShopButton(front, [&levels, index] { levels.OpenPanelNewStore(index); }).addChild("lock");
  kit::sway(kit::addIcon(lock, "padlock", "icon/lock", {0, 96}, 84).object(), 5);
  const kit::Labelled stars = kit::addCounter(lock, "stars", "icon/star", {14, -14}, 170);
  stars.object.setScale(1.15f);
  // Without a box and right-aligned at 0, the count grows leftwards from the limit, which starts
  // at 7, however many digits it has.
  stars.label.style.box = {};
  stars.label.style.align = Align::Right;
  stars.label.object().position.x = 0;
  addLabel(stars.object, "limit", "/ " + amount(starLimit), {7, 0}, {.size = 27, .align = Align::Left});
  levels.gates.push_back({.levelBegin = shop.levelBegin,
                          .starLimit = starLimit,
                          .strTitlePanelNewStore = shop.title,
                          .sprStoreActive = game.sprite(shopPicture(shop.index, true)),
                          .sprPanelNewStore = front.sprite,
                          .imgStore = front,
                          .txtSumStar = stars.label,
                          .lock = lock});
}

/// The shop after the last is one that is still being built.
void addShop(LevelController& levels, Object& page, const DataNode& place, const DataNode& starLimits) {
  const auto& shops = page.game().service<Catalog>().shops();
  // The number of shops itself is allowed too and stands for the unbuilt one. With four shops, 0
  // is the open first shop, 1 to 3 are gates that read star limits 0 to 2, and 4 is the building
  // site.
  const std::size_t index = place["shop"].integer(0, static_cast<int>(shops.size()));
  const Vec2 foot = pointOf(place["at"]);
  if (index == 0) {
    addShopFront(page, "firstShop", shopPicture(0, true), shops[0].title, foot, shopScale);
  } else if (index < shops.size()) {
    addGate(levels, page, shops[index], foot, starLimits.item(index - 1).integer());
  } else {
    addShopButton(
        addShopFront(page, "nextShop", "town/shop/unbuilt", page.game().text("map.soon"), foot, shopScale),
        [&levels] { levels.uiController->nextStoreMessage(); });
  }
}

/// A signpost by the road at the end of a page, with its words on its plank, so that it is never taken for
/// Back. The plank reaches out from its pole the way it points.
Button& addPageButton(LevelController& levels, Object& page, const std::string& name, bool onward, int level,
                      Vec2 foot) {
  Object& post = page.addChild(name, foot);
  addImage(post, "sign", onward ? "map/signpost/onward" : "map/signpost/back");
  const float side = onward ? 1 : -1;
  addLabel(post, "caption", levels.game().text("map." + name), {side * 62, 102},
           kit::outlinedText(26, {150, 50}));
  Button& button = post.add<Button>(Vec2{228, 170}, [&levels, level] { levels.SetMapPosition(level); });
  button.offset = {side * 68, 84};
  button.disabledTint.a = 1;
  return button;
}

}  // namespace

void buildMap(MainScene& scene) {
  auto& levels = scene.map.add<LevelController>();
  scene.levels = levels;
  levels.uiController = scene.ui;
  levels.goToScene = scene.goToScene;
  Object& window = scene.map.addChild("pages");
  levels.srPanelMap = window.add<ScrollView>(stageSize);

  const DataNode file = scene.root.game().data("map.json");
  // Runs on across the pages, so a level's number is its place in the whole file.
  int level = 0;
  for (std::size_t index = 0; index < levels.pages.size(); ++index) {
    const DataNode layout = file["pages"].item(index);
    Object& page = window.addChild("page" + std::to_string(index + 1), pointOf(layout["position"])).hide();
    levels.pages[index] = {page, pointOf(layout["size"])};
    // Painted first, so that shops and buttons lie over the ground and scenery.
    paintMapPage(page, layout);
    for (const DataNode& place : layout["shops"].items()) addShop(levels, page, place, file["starLimits"]);
    // The road of the first page leads on where it ends, and that of the second comes back where it begins.
    const Vec2 post = pointOf(layout["signpost"]);
    // Here the count is still that of the page before. If the first page holds 20 levels, this
    // sign leads to level 20, and the onward sign, made after its own page's levels, to 21.
    if (index == 1) levels.btnPreviousMap = addPageButton(levels, page, "previousPage", false, level, post);
    for (const DataNode& place : layout["levels"].items())
      addLevelButton(levels, page, ++level, pointOf(place));
    if (index == 0) levels.btnNextMap = addPageButton(levels, page, "nextPage", true, level + 1, post);
  }
  if (level != lastLevel + 1) file["pages"].reject("must place every level and the one still to come");
  levels.srPanelMap->content = levels.pages[0].content;
  levels.srPanelMap->contentSize = levels.pages[0].size;
}

}  // namespace kolvash
