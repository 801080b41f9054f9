// A station's machine with its clock, and the package that flies into it.
#include <fmt/core.h>

#include "scenes/kit/kit.h"
#include "scenes/stations/station_look.h"
#include "stations/fruit_package.h"
#include "stations/fruit_weight.h"
#include "stations/move_fruit.h"
#include "stations/timer.h"

namespace kolvash::stations {
namespace {

using State = FruitPackage::State;

// In the machines' pictures.
constexpr Vec2 hinge{89, 79};
constexpr Vec2 bed{-15, 14};
constexpr Vec2 frontPanel{0, -66};
constexpr float travel = 26;

std::vector<Piece> goodsInPackage(const FruitPackage& package) {
  if (!package.holdsGoods()) return {};
  const StationInfo& info = package.info();
  const int product = package.indexOrderPack, level = package.levelOrderPack, count = package.weghitOrderPack;
  switch (package.kind()) {
    case StationKind::Protein:
      if (!FruitWeight::takesCleaver(product))
        return {{goodsSprite(info.products[product], "chopped", level), {0, -2}, {0.8f, 0.8f}}};
      return {{goodsSprite(info.products[product], fmt::format("cut{}", count), level),
               {(4 - count) * 7.f, -3},
               {0.85f, 0.85f}}};
    case StationKind::Shoes:
      if (package.state() == State::Done) return {};
      return {{unitSprite(info, product, level), {0, 8}, {0.8f, 0.8f}}};
    case StationKind::Clothes:
      return {{goodsSprite(info.products[product], "fold5", level, package.colorOrSizePack),
               {0, 6},
               {0.9f, 0.9f}}};
    default: break;
  }
  const FruitPreparation& slot = package.fruitPreparation;
  std::vector<Piece> pieces;
  for (int i = 0; i < count; ++i) {
    const float side = i - (count - 1) / 2.f;
    if (package.kind() == StationKind::Fruit) {
      pieces.push_back(
          {unitSprite(info, product, level, 0, i), {side * 25, i % 2 ? 2.f : -8.f}, {0.62f, 0.62f}});
      continue;
    }
    const std::string sprite = unitSprite(info, slot.listIndexOrderNow[i], slot.listLevelOrderNow[i]);
    pieces.push_back(package.kind() == StationKind::Vegetables
                         ? Piece{sprite, {side * 20, 26}, {0.72f, 0.72f}, side * -18}
                         : Piece{sprite, {side * 38, 12}, {0.64f, 0.64f}, side * -6});
  }
  return pieces;
}

void addClips(Animator& animator) {
  Keys pressing{{0, hinge.y}, {0.22f, hinge.y - travel, Ease::In}};
  for (int beat = 1; beat <= 32; ++beat)
    pressing.push_back({0.22f + beat * 0.2f, hinge.y - travel + beat % 2 * 3});
  const Clip down = Clip().y("head", pressing);
  const Clip up = Clip().y("head", {{0, hinge.y - travel}, {0.25f, hinge.y, Ease::Overshoot}});
  animator.add("PressDown", down).add("PressUp", up).add("Mangene", down).add("Mangeneup", up);
  animator.add("idle", Clip().y("head", {{0, hinge.y}}).rotate("head", {{0, 0}}));
  animator.add("nakhpich", Clip().loop().rotate("head", {{0, 0}, {0.25f, 22}, {0.5f, 0}}));
  animator.decorative = true;
}

Object& addSteam(Object& machine) {
  Object& steam = machine.addChild("steam", bed);
  steam.order = orders::Tools;
  for (int i = 0; i < 4; ++i) {
    const float side = i % 2 ? 1 : -1, time = 0.8f + 0.17f * i;
    animate(addImage(steam, fmt::format("puff{}", i), "station/puff").object(),
            Clip()
                .loop()
                .move("", {{0, {side * 62, 0}}, {time, {side * (84 + 7 * i), 62}, Ease::Out}})
                .scale("", {{0, 0.3f}, {time, 1}})
                .alpha("", {{0, 0}, {0.15f, 0.9f}, {time, 0}}));
  }
  return steam;
}

void addClock(Object& machine, Timer& timer) {
  Object& face = addImage(machine, "clock", "station/clock", frontPanel).object().hide();
  face.order = orders::Tools + 1;
  timer.timer = face;
  timer.clockHand = addImage(face, "hand", "station/clock-hand").object();
  timer.animTimer = face.add<Animator>()
                        .add("open", Clip().scale("", {{0, 0.2f}, {0.2f, 1, Ease::Overshoot}}))
                        .add("close", Clip().scale("", {{0, 1}, {0.1f, 0.1f}}));
  timer.animTimer->decorative = true;
}

}  // namespace

void addMachine(Object& view, FruitPreparation& preparation, int station) {
  FruitPackage& package = *preparation.packageScript[station];
  const StationLook& look = lookOf(package.kind());
  const Upgradable& model = package.info().machine;
  const int level = model.level(view.game().store());

  Object& machine = view.addChild("machine", look.machine);
  machine.order = orders::Desk;
  machine.tag = FruitPackage::tags[station];
  addImage(machine, "shadow", "station/shadow", {0, -104});
  addImage(machine, "base", goodsSprite(model, "base", level));
  Object& head = machine.addChild("head", hinge);
  head.order = orders::MachineHead;
  addImage(head, "picture", goodsSprite(model, "head", level), hinge * -1);
  package.anim = machine.add<Animator>();
  addClips(*package.anim);
  package.collider = machine.add<Collider>(Vec2{240, 210});
  package.collider->setEnabled(false);
  package.bed = look.machine + bed;
  addClock(machine, *preparation.timerScript[station]);
  Object& steam = addSteam(machine);

  // Tells that the machine waits for a tap.
  Object& prompt = addImage(machine, "prompt", kit::toned("ui/round", kit::Tone::Green), frontPanel)
                       .object()
                       .setScale(0.8f);
  Image& promptIcon = kit::addIcon(prompt, "icon", "icon/play", {0, 2}, 50);
  kit::pulse(prompt, 0.09f, 0.8f).order = orders::Tools;

  Object& parcel = view.addChild("package");
  const Pile goods(parcel, FruitWeight::wholeUnits);
  Image& bag = addImage(parcel, "bag", "");
  Object& shine = kit::addSparkles(parcel, "shine", {0, 10}, {170, 100}, 5);
  MoveFruit& mover = package.object().add<MoveFruit>(preparation, station);
  mover.setEnabled(false);
  mover.flying = parcel;
  mover.toWeight = false;
  mover.startScale = 1.5f;
  mover.speed = 1100;
  preparation.weightScript[station]->move = mover;

  redrawOn(machine, preparation.changed[station], [&, goods] {
    const State state = package.state();
    parcel.setShown(state != State::Empty);
    parcel.order = state == State::Running ? orders::Package : orders::MachineHead + 1;
    goods.show(goodsInPackage(package));
    bag.setSprite(look.sprite(state == State::Done ? "closed" : "open"));
    bag.setEnabled(state != State::Arriving || package.kind() == StationKind::Vegetables);
    shine.setShown(state == State::Done);
    steam.setShown(state == State::Running && package.kind() != StationKind::Vegetables);
    prompt.setShown(state == State::Loaded || state == State::Done);
    promptIcon.setSprite(state == State::Done ? "icon/check" : "icon/play");
  });
}

}  // namespace kolvash::stations
