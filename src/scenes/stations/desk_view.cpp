// A station's desk with its tools, the goods that lie on it and those that fly to it.
#include <fmt/core.h>

#include "engine/skeleton.h"
#include "scenes/kit/kit.h"
#include "scenes/stations/station_look.h"
#include "stations/cut_move.h"
#include "stations/fruit_weight.h"
#include "stations/move_fruit.h"

namespace kolvash::stations {
namespace {

/// A piece under the cleaver is mirrored, so that the part to keep lies right of the cut.
constexpr Vec2 cleaverScale{-1.9f, 1.7f};
constexpr float quarterWidth = 47;
constexpr float centreZoneWidth = 52;

std::vector<Piece> proteinOnBoard(const FruitWeight& desk) {
  const FruitPreparation& slot = desk.fruitPreparation;
  const int product = slot.indexOrderNow[0], level = slot.levelOrderNow[0], units = slot.volumeWeightNow[0];
  const Upgradable& item = desk.info().products[product];
  std::vector<Piece> pieces;
  if (FruitWeight::takesCleaver(product)) {
    if (desk.needsWork()) return {{goodsSprite(item, "whole", level), {0, 6}, cleaverScale}};
    pieces.push_back({goodsSprite(item, fmt::format("cut{}", units), level), {12, 6}, cleaverScale});
    const bool coldCut = product <= 1;
    if (coldCut)
      pieces.push_back(
          {goodsSprite(item, fmt::format("rest{}", units), level), {-46, 2}, cleaverScale * 0.85f, 6});
    return pieces;
  }
  const float chops = desk.stepChop;
  if (desk.needsWork())
    pieces.push_back(
        {goodsSprite(item, "whole", level), {-chops * 22, 4}, {1.6f - chops * 0.17f, 1.6f - chops * 0.08f}});
  for (int i = 0; i < desk.stepChop; ++i) {
    const float x = desk.needsWork() ? 124 - 30.f * i : 92 - 46.f * i;
    pieces.push_back(
        {goodsSprite(item, "slice", level), {x, i % 2 ? 8.f : -8.f}, {1.35f, 1.35f}, i % 2 ? 8.f : -6.f});
  }
  return pieces;
}

std::vector<Piece> goodsOnDesk(const FruitWeight& desk) {
  if (desk.landed == 0) return {};
  if (desk.kind() == StationKind::Protein) return proteinOnBoard(desk);
  const FruitPreparation& slot = desk.fruitPreparation;
  const StationLook& look = lookOf(desk.kind());
  const bool listed = packsWholeOrders(desk.kind());
  const int colour = slot.colorOrSizeOrderNow[desk.indexStore];
  std::vector<Piece> pieces;
  for (int i = 0; i < desk.landed; ++i) {
    const int product = listed ? slot.listIndexOrderNow[i] : slot.indexOrderNow[desk.indexStore];
    const int level = listed ? slot.listLevelOrderNow[i] : slot.levelOrderNow[desk.indexStore];
    pieces.push_back({desk.stepPoshak > 0 ? goodsSprite(desk.info().products[product],
                                                        fmt::format("fold{}", desk.stepPoshak), level, colour)
                                          : unitSprite(desk.info(), product, level, colour, i),
                      look.deskPlaces[i],
                      {look.deskScale, look.deskScale}});
  }
  return pieces;
}

/// A tool with a resting clip and a stroke, each of which moves its "blade".
Skeleton& addTool(Object& holder, std::string_view sprite, const std::string& rest, Clip resting,
                  Clip stroke) {
  addImage(holder, "blade", sprite);
  auto clips = std::make_shared<ClipSet>();
  clips->emplace(rest, std::move(resting.loop()));
  clips->emplace(rest + "-zarbe", std::move(stroke));
  Skeleton& tool = holder.add<Skeleton>(clips);
  tool.play(rest);
  return tool;
}

void addCleaver(Object& tools, FruitWeight& desk) {
  Game& game = tools.game();
  Object& set = tools.addChild("cleaver").hide();
  desk.objCut = set;
  Object& marks = set.addChild("marks");
  Object& marker = set.addChild("marker");
  DetectEnter& zones = marker.add<DetectEnter>(Vec2{1, 40});
  for (int zone = 0; zone < 3; ++zone) {
    addImage(marks, fmt::format("mark{}", zone), fmt::format("station/cut-mark/{}", 3 - zone),
             {(zone - 1) * quarterWidth, -72});
    constexpr float sideWidth = (CutMove::trackLength - centreZoneWidth) / 2;
    Object& area =
        set.addChild(DetectEnter::zoneTags[zone], {(zone - 1) * (centreZoneWidth + sideWidth) / 2, 0});
    area.tag = area.name;
    Collider& collider = area.add<Collider>(Vec2{zone == 1 ? centreZoneWidth : sideWidth, 100});
    collider.tappable = false;
    zones.watch(collider);
  }
  desk.satorDetectEnter = zones;

  CutMove& sweep = marker.add<CutMove>();
  sweep.help = desk.fruitPreparation.coreController.coreMiveHelp;
  sweep.zones = zones;
  sweep.spr = addImage(marker, "line", "station/marker/plain");
  sweep.plainSprite = sweep.spr->sprite;
  sweep.sprite = {game.sprite("station/marker/good"), game.sprite("station/marker/bad")};
  desk.satorCutAnim = addTool(marker.addChild("tool", {0, 124}), "station/cleaver", "satoor",
                              Clip().y("blade", {{0, 0}, {0.5f, 5}, {1, 0}}),
                              Clip()
                                  .y("blade", {{0, 0}, {0.1f, -110, Ease::In}, {0.2f, -110}, {0.45f, 0}})
                                  .rotate("blade", {{0, -14}, {0.1f, 4}, {0.45f, 0}}));
  redrawOn(set, desk.fruitPreparation.changed[0], [&desk, &marks, &line = sweep.spr->object()] {
    marks.setShown(desk.needsWork());
    line.setShown(desk.needsWork());
  });
}

void addProteinTools(Object& tools, FruitWeight& desk) {
  addCleaver(tools, desk);
  Object& knife = tools.addChild("knife").hide();
  desk.objChop = knife;
  desk.knifeChopAnim =
      addTool(knife, "station/knife", "chagho", Clip().rotate("blade", {{0, -20}, {0.6f, -25}, {1.2f, -20}}),
              Clip().rotate("blade", {{0, -26}, {0.07f, 16, Ease::In}, {0.14f, 16}, {0.3f, -20}}));
  // Out of use, both lie beside the board.
  Object& spareKnife = addImage(tools, "spareKnife", "station/knife", {226, -56}).object().setScale(0.8f);
  Object& spareCleaver =
      addImage(tools, "spareCleaver", "station/cleaver", {300, 28}).object().setScale(0.8f);
  spareKnife.rotation = -96;
  spareCleaver.rotation = -72;
  redrawOn(tools, desk.fruitPreparation.changed[0], [&desk, &knife, &spareKnife, &spareCleaver] {
    knife.position = {190 - 30.f * desk.stepChop, 44};
    spareKnife.setShown(!knife.shown());
    spareCleaver.setShown(!desk.objCut->shown());
  });
}

void addNewspaper(Object& table, FruitWeight& desk) {
  Object& spare = addImage(table, "sparePaper", "station/newspaper", {196, 10}).object().setScale(0.62f);
  spare.rotation = -8;
  Object& paper = table.addChild("paper");
  addImage(paper, "right", "station/newspaper");
  addImage(paper, "left", "station/newspaper").object().scale.x = -1;
  Object& cone = addImage(table, "cone", "station/vegetables/open", {0, -14}).object().setScale(1.5f);
  cone.order = orders::Package;
  cone.opacity = 0;

  Animator& wrap = table.add<Animator>();
  wrap.decorative = true;
  wrap.add("newspaperIdle", Clip()
                                .scaleX("paper", {{0, 1}})
                                .alpha("paper", {{0, 1}})
                                .scaleX("goods", {{0, 1}})
                                .alpha("cone", {{0, 0}}));
  wrap.add("newspaper", Clip()
                            .scaleX("paper", {{0, 1}, {0.15f, 1.08f}, {0.5f, 0.3f}})
                            .alpha("paper", {{0.4f, 1}, {0.55f, 0}})
                            .scaleX("goods", {{0.15f, 1}, {0.5f, 0.5f}})
                            .alpha("cone", {{0.35f, 0}, {0.5f, 1}}));
  desk.animRozname = wrap;
  redrawOn(table, desk.fruitPreparation.changed[1],
           [&desk, &paper] { paper.setShown(desk.fruitPreparation.deskHoldsGoods(1)); });
}

void addSizeTag(Object& table, FruitWeight& desk) {
  Image& tag = addImage(table, "size", "", {-100, 52});
  Label& number = addLabel(tag.object(), "number", "", {0, 1}, kit::bodyText(30));
  redrawOn(table, desk.fruitPreparation.changed[0], [&desk, &tag, &number] {
    if (!tag.object().setShown(desk.landed > 0).shown()) return;
    const int size = desk.fruitPreparation.colorOrSizeOrderNow[0];
    tag.setSprite(fmt::format("station/size/{}", size));
    number.setText(
        std::to_string(desk.info().products[desk.fruitPreparation.indexOrderNow[0]].sizes[size - 1]));
  });
}

void addFlyers(Object& view, FruitWeight& desk) {
  FruitPreparation& preparation = desk.fruitPreparation;
  const StationLook& look = lookOf(desk.kind());
  for (int i = 0; i < std::ssize(look.deskPlaces); ++i) {
    desk.places.push_back(look.desk + look.deskPlaces[i]);
    Image& image = addImage(view, fmt::format("flyer{}", i), "");
    image.object().order = orders::Flights;
    MoveFruit& mover = desk.object().add<MoveFruit>(preparation, desk.indexStore);
    mover.setEnabled(false);
    mover.flying = image.object();
    mover.startScale = look.shelfScale;
    mover.endScale = look.deskScale;
    preparation.movers[desk.indexStore].push_back(&mover);
    redrawOn(view, preparation.changed[desk.indexStore], [&mover, &image, i] {
      if (!image.object().setShown(mover.enabled()).shown()) return;
      image.setSprite(
          unitSprite(mover.info(), mover.cargo.product, mover.cargo.level, mover.cargo.colorOrSize, i));
    });
  }
}

void addGoods(Object& table, FruitWeight& desk) {
  Object& pieces = table.addChild("goods").addChild("pieces");
  const Pile pile(pieces, FruitWeight::workSteps);
  Animator& bounce = pieces.add<Animator>();
  bounce.decorative = true;
  bounce.add("bounce", Clip()
                           .scaleX("", {{0, 1.12f}, {0.2f, 1, Ease::Overshoot}})
                           .scaleY("", {{0, 0.86f}, {0.2f, 1, Ease::Overshoot}}));
  keep(table, desk.touched.subscribe([&bounce] { bounce.play("bounce"); }));

  // Tells that the next press sends the goods on.
  Object& ready = addImage(table, "ready", kit::toned("ui/round", kit::Tone::Green),
                           {lookOf(desk.kind()).deskSize.x / 2 - 14, -50})
                      .object()
                      .setScale(0.66f);
  kit::addIcon(ready, "icon", "icon/check", {0, 2}, 52);
  kit::pulse(ready).order = orders::Tools;
  redrawOn(table, desk.fruitPreparation.changed[desk.indexStore], [&desk, pile, &ready] {
    pile.show(goodsOnDesk(desk));
    ready.setShown(desk.landed > 0 && !desk.needsWork() && !desk.wrapping);
  });
}

}  // namespace

void addDesk(Object& view, FruitPreparation& preparation, int station) {
  static constexpr void (FruitWeight::*actions[])() = {
      &FruitWeight::checkProtein,    &FruitWeight::checkTanagholat, &FruitWeight::check,
      &FruitWeight::checkVegetables, &FruitWeight::checkKafsh,      &FruitWeight::checkPoshak};
  FruitWeight& desk = *preparation.weightScript[station];
  const StationKind kind = desk.kind();
  const StationLook& look = lookOf(kind);
  Object& table = addImage(view, "desk", look.sprite("desk"), look.desk).object();
  table.order = orders::Desk;
  desk.initPos = look.desk;
  desk.btn = table.add<Button>(look.deskSize,
                               [&desk, action = actions[static_cast<int>(kind)]] { (desk.*action)(); });
  desk.btn->interactable = false;
  desk.btn->disabledTint = {};
  desk.btn->pressedScale = 0.98f;

  if (kind == StationKind::Vegetables) addNewspaper(table, desk);
  addGoods(table, desk);
  if (kind == StationKind::Shoes) addSizeTag(table, desk);
  if (kind == StationKind::Fruit) {
    desk.txtFruitWeight =
        addLabel(table, "weight", "0g", {0, -40}, {.size = 34, .color = Color::hex(0x9bf07a)});
  }
  if (kind == StationKind::Protein) {
    Object& tools = view.addChild("tools", look.desk);
    tools.order = orders::Tools;
    addProteinTools(tools, desk);
  }

  Object& wrong = addImage(view, "wrong", kit::toned("ui/round", kit::Tone::Red), look.desk + Vec2{0, 30})
                      .object()
                      .setScale(1.3f);
  kit::addIcon(wrong, "icon", "icon/cross", {0, 2}, 50);
  wrong.order = orders::Popups;
  desk.objWrong = kit::popOnShow(wrong).hide();
  addFlyers(view, desk);
}

}  // namespace kolvash::stations
