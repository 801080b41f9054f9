#include "scenes/stations/station_look.h"

#include <fmt/core.h>

namespace kolvash::stations {
namespace {

struct Kept : Component {
  explicit Kept(Subscription kept) : subscription(std::move(kept)) {}
  Subscription subscription;
};

}  // namespace

const StationLook& lookOf(StationKind kind) {
  static const StationLook looks[] = {
      {"protein", {122, -208}, {360, 170}, {-245, -186}, 0.8f, 1.6f, {{0, 4}}},
      {"packaged", {120, -216}, {344, 170}, {-262, -190}, 0.76f, 1, {{-100, 32}, {0, 32}, {100, 32}}},
      {"fruit",
       {150, -204},
       {280, 190},
       {-165, -192},
       0.74f,
       0.82f,
       {{-30, 62}, {30, 62}, {-88, 62}, {88, 62}}},
      {"vegetables", {224, -208}, {352, 160}, {-100, -190}, 0.85f, 1.05f, {{-84, 10}, {0, 14}, {84, 10}}},
      {"shoes", {170, -226}, {260, 160}, {-190, -194}, 0.84f, 1.15f, {{0, 22}}},
      {"clothes", {197, -208}, {320, 160}, {-181, -192}, 0.66f, 1.15f, {{0, 6}}},
  };
  return looks[static_cast<int>(kind)];
}

std::string goodsSprite(const Upgradable& product, std::string_view form, int level, int colour) {
  return colour > 0 ? fmt::format("goods/{}/{}/{}/{}", product.name, colour, form, level)
                    : fmt::format("goods/{}/{}/{}", product.name, form, level);
}

std::string unitSprite(const StationInfo& station, int product, int level, int colour, int unit) {
  const Upgradable& item = station.products.at(product);
  switch (station.kind) {
    case StationKind::Fruit: return goodsSprite(item, unit % 2 ? "turned" : "whole", level);
    case StationKind::Shoes: return goodsSprite(item, "pair", level);
    case StationKind::Clothes: return goodsSprite(item, "flat", level, colour);
    default: return goodsSprite(item, "whole", level);
  }
}

Pile::Pile(Object& parent, int most) {
  for (int i = 0; i < most; ++i) images_.push_back(&addImage(parent, fmt::format("piece{}", i), ""));
}

void Pile::show(const std::vector<Piece>& pieces) const {
  for (std::size_t i = 0; i < images_.size(); ++i) {
    Object& object = images_[i]->object().setShown(i < pieces.size());
    if (!object.shown()) continue;
    images_[i]->setSprite(pieces[i].sprite);
    object.position = pieces[i].at;
    object.scale = pieces[i].scale;
    object.rotation = pieces[i].rotation;
  }
}

void keep(Object& owner, Subscription subscription) { owner.add<Kept>(std::move(subscription)); }

void redrawOn(Object& owner, Signal<>& changed, std::function<void()> draw) {
  draw();
  keep(owner, changed.subscribe(std::move(draw)));
}

}  // namespace kolvash::stations
