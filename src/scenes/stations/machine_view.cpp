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
// Measured from the machine's own middle. The steam hangs here, and addMachine adds it to the
// machine's place to tell the package where to lie.
constexpr Vec2 bed{-15, 14};
// The clock and both prompts share this spot, so whatever shows them has to take turns.
constexpr Vec2 frontPanel{0, -66};
// How far the head comes down: from y 79 at the hinge to y 53.
constexpr float travel = 26;
/// On the stage.
constexpr Vec2 customersHands{-470, -90};
/// A finished package rises from the bed and grows.
constexpr float doneLift = 16;
constexpr float doneScale = 1.25f;

// Picks pictures by the kind of station, and gives an empty list while the package holds no goods.
// Packaged goods and vegetables may be mixed, so they are read from the preparation's order lists,
// while the other kinds repeat one product and level.
Pieces goodsInPackage(const FruitPackage& package) {
  if (!package.holdsGoods()) return {};
  const StationInfo& info = package.info();
  const int product = package.indexOrderPack, level = package.levelOrderPack, count = package.weghitOrderPack;
  switch (package.kind()) {
    case StationKind::Protein:
      // Goods for the cleaver have a picture for each number of cuts, and it moves right as the
      // number falls: four cuts lie at x 0, one cut at x 21.
      if (!takesCleaver(product))
        return {{goodsSprite(info.products[product], "chopped", level), {0, -2}, {0.8f, 0.8f}}};
      return {{goodsSprite(info.products[product], fmt::format("cut{}", count), level),
               {(4 - count) * 7.f, -3},
               {0.85f, 0.85f}}};
    case StationKind::Shoes:
      // A finished pair is out of sight, so that just the closed sprite from wrappedGoods remains.
      if (package.state() == State::Done) return {};
      return {{unitSprite(info, product, level), {0, 8}, {0.8f, 0.8f}}};
    case StationKind::Clothes:
      return {{goodsSprite(info.products[product], "fold5", level, package.colorOrSizePack),
               {0, 6},
               {0.9f, 0.9f}}};
    case StationKind::Fruit: break;
    default: return listedGoods(package.fruitPreparation, package.indexStore, count);
  }
  Pieces pieces;
  for (int i = 0; i < count; ++i) {
    // They keep the order from left to right that they had on the scale.
    const auto& places = lookOf(package.kind()).deskPlaces;
    // Counts how many of the used desk places lie further left. With three fruits at x -30, 30 and
    // -88 the ranks are 1, 2 and 0, which puts them at x 0, 25 and -25 here. The count may not
    // exceed the number of desk places.
    const auto rank =
        std::count_if(places.begin(), places.begin() + count, [&](Vec2 at) { return at.x < places[i].x; });
    pieces.push_back({unitSprite(info, product, level, 0, i),
                      {(rank - (count - 1) / 2.f) * 25, i % 2 ? 2.f : -8.f},
                      {0.62f, 0.62f}});
  }
  return pieces;
}

/// The goods with their bag, box or paper, which only a bunch has before it reaches the machine.
Pieces wrappedGoods(const FruitPackage& package) {
  const State state = package.state();
  if (state == State::Empty) return {};
  Pieces pieces = goodsInPackage(package);
  // The wrapping goes in last because pieces are drawn back to front. Vegetables have theirs while
  // still arriving, and the other kinds get it from the next state on.
  if (state != State::Arriving || package.kind() == StationKind::Vegetables) {
    pieces.push_back({lookOf(package.kind()).sprite(state == State::Done ? "closed" : "open"), {}});
  }
  return pieces;
}

// The head moves in y for pressing and turns for the loop. Several names lead to the same two
// press clips, so a change to one movement shows under each of its names.
void addClips(Animator& animator) {
  // The head drops to y 53 in 0.22 s, then trembles between 56 on odd beats and 53 on even ones.
  // The last of the 32 beats falls at 6.62 s, and leaves the head down.
  Keys pressing{{0, hinge.y}, {0.22f, hinge.y - travel, Ease::In}};
  for (int beat = 1; beat <= 32; ++beat)
    pressing.push_back({0.22f + beat * 0.2f, hinge.y - travel + beat % 2 * 3});
  const Clip down = Clip().y("head", pressing);
  // Starts from the lowered height, so it follows a press without a jump; played on a raised head
  // it would snap down first.
  const Clip up = Clip().y("head", {{0, hinge.y - travel}, {0.25f, hinge.y, Ease::Overshoot}});
  animator.add("PressDown", down).add("PressUp", up).add("Mangene", down).add("Mangeneup", up);
  animator.add("press", down).add("pressup", up);
  // Sets both height and angle, since a press leaves the head low and the turning loop may stop at
  // a slant.
  animator.add("idle", Clip().y("head", {{0, hinge.y}}).rotate("head", {{0, 0}}));
  animator.add("nakhpich", Clip().loop().rotate("head", {{0, 0}, {0.25f, 22}, {0.5f, 0}}));
  animator.decorative = true;
}

Object& addSteam(Object& machine) {
  Object& steam = machine.addChild("steam", bed);
  steam.order = orders::Tools;
  for (int i = 0; i < 4; ++i) {
    // Puffs alternate between left and right, and their loops last 0.8, 0.97, 1.14 and 1.31 s, so
    // that they drift out of step and don't rise as one.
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

// Builds the clock hidden and hands its parts to the timer. The hand is a child of the face, so
// the opening and closing scale carries it along.
void addClock(Object& machine, Timer& timer) {
  Object& face = addImage(machine, "clock", "station/clock", frontPanel).object().hide();
  face.order = orders::Tools;
  timer.timer = face;
  timer.clockHand = addImage(face, "hand", "station/clock-hand").object();
  timer.animTimer = face.add<Animator>()
                        .add("open", Clip().scale("", {{0, 0.2f}, {0.2f, 1, Ease::Overshoot}}))
                        .add("close", Clip().scale("", {{0, 1}, {0.1f, 0.1f}}));
  timer.animTimer->decorative = true;
}

// The parcel is what flies and is shown or hidden; inside it, "lifted" rises and grows, and
// "goods" shakes. Separate objects let these movements overlap without overwriting one another.
// Glow and sparkles stay outside "lifted", already at the finished height, and so don't grow with
// it.
void addPackage(Object& view, FruitPackage& package, const Pile& onDesk) {
  FruitPreparation& preparation = package.fruitPreparation;
  FruitWeight& desk = *preparation.weightScript[package.indexStore];
  Object& parcel = view.addChild("package").hide();
  Object& glow = kit::addGlow(parcel, "glow", {0, doneLift}, 300, Color::hex(0xfff0a8));
  Object& lifted = parcel.addChild("lifted");
  Animator& lift = lifted.add<Animator>();
  // A single key for height and scale, which undoes what "rise" left behind.
  lift.add("lie", Clip().y("", {{0, 0}}).scale("", {{0, 1}}));
  lift.add("rise", Clip()
                       .y("", {{0, 0}, {0.3f, doneLift, Ease::Overshoot}})
                       .scale("", {{0, 1}, {0.3f, doneScale, Ease::Overshoot}}));
  Object& contents = lifted.addChild("goods");
  Pile& goods = contents.add<Pile>();
  Animator& wobble = contents.add<Animator>().add("shake", shake(10));
  lift.decorative = wobble.decorative = true;
  keep(parcel, package.declined.subscribe([&wobble] { wobble.play("shake"); }));
  Object& shine = kit::addSparkles(parcel, "shine", {0, doneLift}, {190, 120}, 5);

  // The mover sits on the package's object but moves the parcel. It starts switched off, and the
  // desk's weight script keeps a reference to it, through which the tosses later find the parcel's
  // position.
  MoveFruit& mover = package.object().add<MoveFruit>(preparation, package.indexStore);
  mover.setEnabled(false);
  mover.flying = parcel;
  mover.toWeight = false;
  mover.startScale = packageScaleOnDesk;
  mover.speed = 1100;
  desk.move = mover;

  redrawOn(parcel, preparation.changed[package.indexStore], [&] {
    const State state = package.state();
    // True just for the first redraw of an arrival, because the parcel is shown a few lines below;
    // this check has to stay ahead of that.
    if (state == State::Arriving && !parcel.shown()) {
      // The goods gather on their way, from where they lay on the desk.
      const Vec2 offset = (lookOf(package.kind()).desk - desk.initPos) * (1 / packageScaleOnDesk);
      // The pile on the desk may be empty by now, but latest() still has its last pieces. Dividing
      // by the parcel's scale cancels it: with the parcel at initPos, a piece comes out at desk +
      // at, where it lay. The zero glide sets this as the start from which the next show() glides
      // for 0.25 s.
      goods.show(placed(onDesk.latest(), 1 / packageScaleOnDesk, offset), 0);
    }
    parcel.setShown(state != State::Empty);
    // While the machine runs the parcel takes the package layer, and otherwise it is one step in
    // front of the head.
    parcel.order = state == State::Running ? orders::Package : orders::MachineHead + 1;
    goods.show(wrappedGoods(package), 0.25f);
    const char* const clip = state == State::Done ? "rise" : "lie";
    // The signal can fire again in the same state, and playing "rise" anew would make a finished
    // package jump back to the bed.
    if (lift.current() != clip) lift.play(clip);
    glow.setShown(state == State::Done);
    shine.setShown(state == State::Done);
  });
}

void addTosses(Object& view, FruitPackage& package) {
  const Toss toss(view, "packageToss", orders::Flights);
  // Reads the goods when the signal fires, so the signal must come while the package still has
  // them; an empty one yields no pieces, and Toss::play then does nothing.
  const auto send = [&package, toss](Vec2 to, float endScale) {
    const Pieces pieces = wrappedGoods(package);
    const Vec2 from = package.fruitPreparation.weightScript[package.indexStore]->move->flying->position;
    // A finished package is seen raised by 16 and 1.25 times as large, so the copy gets the same
    // placing and takes off from where the original stood.
    toss.play(package.state() == State::Done ? placed(pieces, doneScale, {0, doneLift}) : pieces, from, to,
              endScale);
  };
  keep(view, package.handedOver.subscribe([send] { send(customersHands, 0.7f); }));
  keep(view, package.thrownAway.subscribe([send] { send(cornerButton, 0.25f); }));
}

}  // namespace

// Builds the machine and connects the package and timer to their pictures. The machine's level is
// read once here, so an upgrade shows when the view is built again.
void addMachine(Object& view, FruitPreparation& preparation, int station, const Pile& onDesk) {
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
  // Moved back by the hinge, so that the picture lines up with the base while the head turns about
  // the hinge and not about its middle.
  addImage(head, "picture", goodsSprite(model, "head", level), hinge * -1);
  package.anim = machine.add<Animator>();
  addClips(*package.anim);
  package.collider = machine.add<Collider>(Vec2{240, 210});
  package.collider->setEnabled(false);
  package.bed = look.machine + bed;
  addClock(machine, *preparation.timerScript[station]);
  Object& steam = addSteam(machine);

  Object& start = addPrompt(machine, "start", kit::Tone::Saffron, "icon/play", frontPanel, 0.82f);
  Object& done = addPrompt(machine, "done", kit::Tone::Green, "icon/check", frontPanel, 0.82f);
  // The two prompts need different states and so never overlap. The collider is looked at just
  // when the signal fires, so a switch of the collider has to be followed by the signal for the
  // prompts to notice.
  redrawOn(machine, preparation.changed[station], [&] {
    const State state = package.state();
    steam.setShown(state == State::Running && package.kind() != StationKind::Vegetables);
    start.setShown(state == State::Loaded && package.collider->enabled());
    done.setShown(state == State::Done && package.collider->enabled());
  });
  addPackage(view, package, onDesk);
  addTosses(view, package);
}

}  // namespace kolvash::stations
