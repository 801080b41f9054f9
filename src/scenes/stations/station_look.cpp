/*
 * Keeps the measures that tell the stations apart and the drawing helpers that their views share.
 * lookOf gives a station's places and scales, unitSprite and listedGoods turn products into
 * pictures, and redrawOn ties a picture to a signal for as long as its object lives.
 */
#include "scenes/stations/station_look.h"

#include "scenes/kit/kit.h"

namespace kolvash::stations {
namespace {

// Lets an object own a subscription as one of its components, so that the two end together.
struct Kept : Component {
  explicit Kept(Subscription kept) : subscription(std::move(kept)) {}
  Subscription subscription;
};

}  // namespace

// Picked by the number of the kind, so the rows must stay in the enum's order.
const StationLook& lookOf(StationKind kind) {
  static const StationLook looks[] = {
      {"protein", {122, -208}, {360, 170}, {-245, -186}, 0.8f, 1.6f, {{0, 4}}},
      {"packaged", {120, -216}, {344, 170}, {-262, -190}, 0.72f, 1, {{-100, 32}, {0, 32}, {100, 32}}},
      {"fruit",
       {150, -204},
       {280, 190},
       {-165, -192},
       0.74f,
       0.82f,
       {{-30, 54}, {30, 54}, {-88, 57}, {88, 57}}},
      {"vegetables", {224, -208}, {352, 160}, {-100, -190}, 0.85f, 1.05f, {{-84, 10}, {0, 14}, {84, 10}}},
      {"shoes", {170, -226}, {260, 160}, {-190, -194}, 0.84f, 1.15f, {{0, 22}}},
      {"clothes", {197, -208}, {320, 160}, {-181, -192}, 0.6f, 1.1f, {{0, 6}}},
  };
  return looks[static_cast<int>(kind)];
}

std::string unitSprite(const StationInfo& station, int product, int level, int colour, int unit) {
  // at() throws for a product that the station doesn't have.
  const Upgradable& item = station.products.at(product);
  switch (station.kind) {
    // Every second fruit is turned, so that a heap looks less uniform; the other kinds ignore the
    // unit.
    case StationKind::Fruit: return goodsSprite(item, unit % 2 ? "turned" : "whole", level);
    case StationKind::Shoes: return goodsSprite(item, "pair", level);
    case StationKind::Clothes: return goodsSprite(item, "flat", level, colour);
    default: return goodsSprite(item, "whole", level);
  }
}

Pieces listedGoods(const FruitPreparation& preparation, int station, int count) {
  Pieces pieces;
  for (int i = 0; i < count; ++i) {
    // Centres the row around 0: three goods get -1, 0 and 1. Vegetables then stand at x -20, 0 and
    // 20, tilted by 18, 0 and -18 degrees as a fan.
    const float side = i - (count - 1) / 2.f;
    const std::string sprite = unitSprite(preparation.itemContent[station], preparation.listIndexOrderNow[i],
                                          preparation.listLevelOrderNow[i]);
    pieces.push_back(preparation.kind(station) == StationKind::Vegetables
                         ? Piece{sprite, {side * 20, 26}, {0.72f, 0.72f}, side * -18}
                         : Piece{sprite, {side * 38, 12}, {0.64f, 0.64f}, side * -6});
  }
  return pieces;
}

Object& addPrompt(Object& parent, std::string name, kit::Tone tone, std::string_view icon, Vec2 at,
                  float scale) {
  Object& badge = parent.addChild(std::move(name), at).setScale(scale);
  // The rim sets it off from a machine of its own colour.
  addImage(badge, "rim", "ui/disc", {0, -2}, Vec2{100, 102});
  addImage(badge, "face", kit::toned("ui/round", tone));
  // The hand's pivot is its fingertip, and not its middle.
  Image& sign = kit::addIcon(badge, "icon", icon, {}, 52);
  // Shifts the icon by the scaled middle of its frame, so that the picture and not its pivot sits
  // at the badge's centre.
  sign.object().position = Vec2{0, 2} - sign.frame().centre() * sign.object().scale.x;
  badge.order = orders::Tools + 1;
  return kit::pulse(badge, 0.1f, 0.8f);
}

Clip shake(float degrees) {
  Keys angles{{0, 0}};
  // Swings to alternate sides and dies away: 10 degrees gives 10, -8, 6, -4, 2 and 0, ending
  // upright at 0.66 s.
  for (int swing = 1; swing <= 6; ++swing)
    angles.push_back({swing * 0.11f, (swing % 2 ? 1 : -1) * degrees * (6 - swing) / 5});
  return Clip().rotate("", angles);
}

void keep(Object& owner, Subscription subscription) { owner.add<Kept>(std::move(subscription)); }

void redrawOn(Object& owner, Signal<>& changed, std::function<void()> draw) {
  // Draws once straight away, so the picture is right before the first signal. It has to come
  // before the move, which leaves draw without its function.
  draw();
  keep(owner, changed.subscribe(std::move(draw)));
}

}  // namespace kolvash::stations
