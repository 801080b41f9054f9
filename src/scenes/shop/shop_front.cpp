/*
 * Builds the front view of a shop and hands its parts to the level's rules. addFrontPicture makes
 * the picture alone and needs no hub. buildShopFront starts from that picture and stores what it
 * adds in the hub's rule objects, so `radepa`, `customerFruit` and `mainRef` must be set before it
 * runs.
 */
#include "scenes/shop/shop_front.h"

#include "engine/hit_area.h"
#include "level/customer_fruit.h"
#include "level/main_class_core.h"
#include "scenes/kit/kit.h"

namespace kolvash {
namespace {

constexpr std::array artNames{"shop/hypermarket/", "shop/fruitShop/", "shop/boutique/"};

/// Station 0 is on the right.
constexpr PerStation<float> stationX{250, -250};

/// The footprints zigzag along the mop's way, numbered from its first end to its last.
constexpr std::array<Vec2, 2> mopWay{{{-330, -334}, {330, -334}}};

Vec2 footprintPlace(int slot) {
  const auto& [first, last] = mopWay;
  // The float divisor keeps the fraction, which an integer one would cut to 0. Slot 0 lands at
  // (-330, -298); odd slots lack the lift of 36 and stay at y -334.
  return first + (last - first) * (slot / (Radepa::slotCount - 1.f)) + Vec2{0, slot % 2 ? 0.f : 36.f};
}

void buildFootprints(CoreControllerFruit& hub, Object& front) {
  Radepa& floor = *hub.radepa;
  floor.sprRadepa = {front.game().sprite("shop/footprint/man"), front.game().sprite("shop/footprint/woman")};
  floor.clrFull = Color::hex(0x6b4426, 0.8f);
  floor.clrShadow = Color::hex(0x7fa9b8, 0.5f);
  Object& prints = front.addChild("footprints");
  prints.order = 1;
  for (int slot = 0; slot < Radepa::slotCount; ++slot) {
    floor.radepa[slot] = addImage(prints, "print" + std::to_string(slot), "", footprintPlace(slot));
    Object& print = floor.radepa[slot]->object().hide();
    // Prints right of the middle are turned half round.
    print.rotation = 30 * kit::scatter(slot) - 15 + (print.position.x > 0 ? 180 : 0);
    kit::popOnShow(print);
  }
  constexpr int all = Radepa::slotCount;
  // Higher slots lie further right, so the first two ranges are to the right of the last two, just
  // as standingPlace puts 0 and 1 on the right.
  hub.customerFruit->footprintRanges = {{{6, 9, 0, all}, {9, 12, 0, all}, {3, 6, 0, all}, {0, 3, 0, all}}};
}

}  // namespace

Vec2 standingPlace(int indexPos) {
  // Even indexes stand nearer the middle: 0 to 3 are at x 252, 380, -252 and -380.
  const float x = indexPos % 2 == 0 ? 252 : 380;
  return {indexPos < 2 ? x : -x, -326};
}

Object& addFrontPicture(Object& parent, const ShopInfo& shop) {
  const std::string art = artNames[shop.index];
  Object& front = parent.addChild("front");
  addImage(front, "backdrop", art + "front");

  // The fruit shop's sign is one of its interior items.
  if (shop.scene.buildIndex != scenes::fruitShop.buildIndex) {
    Object& sign = addImage(front, "sign", art + "sign", {440, 308}).object();
    sign.order = 3;
    addLabel(sign, "name", shop.title, {0, 3}, kit::outlinedText(36));
  }

  for (const int station : {0, 1}) {
    const std::string number = std::to_string(station);
    Object& counter =
        addImage(front, "counter" + number, art + "counter/" + number, {stationX[station], -42}).object();
    counter.order = 4;
    addLabel(counter, "name", shop.stations[station].title, {0, -32}, kit::bodyText(24));
  }
  return front;
}

FrontPlaces buildShopFront(CoreControllerFruit& hub, Object& root, const ShopInfo& shop) {
  Object& front = addFrontPicture(root, shop);
  FrontPlaces places{.floor = front, .assistantRest{0, -96}, .mopWay = mopWay};
  // The customers come in behind it.
  addImage(front, "corner", std::string(artNames[shop.index]) + "corner", {-580, -352}).object().order = 13;
  for (const int station : {0, 1}) {
    const std::string number = std::to_string(station);
    places.shelves[station] = front.addChild("shelves" + number, {stationX[station], 152});
    places.shelves[station]->order = 2;

    // It takes in the shelves, the counter and the customers, but not the button in the corner.
    const float side = std::copysign(1.f, stationX[station]);
    // Station 0's target spans x 15 to 495 and y -330 to 250, and station 1's mirrors it, which
    // leaves 30 units between them. `outerOrder` is placed from the target's centre and continues
    // at its outer edge, x 495 to 625, but only for y -236 to -96.
    Object& target = front.addChild("openStation" + number, {side * 255, -40});
    Object& outerOrder = target.addChild("outerOrder", {side * 305, -126});
    // With one tag for both, the outer part counts as the same station.
    target.tag = outerOrder.tag = CoreControllerFruit::stationTags[station];
    target.add<Collider>(Vec2{480, 580});
    outerOrder.add<Collider>(Vec2{130, 140});
    hub.mainRef->panelColliders[station] = target;
  }
  buildFootprints(hub, front);
  hub.customerFruit->panelMain = front.addChild("customers");
  return places;
}

}  // namespace kolvash
