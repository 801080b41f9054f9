// A station's desk, the goods that lie on it and those that fly to it.
#include <fmt/core.h>

#include "scenes/kit/kit.h"
#include "scenes/stations/station_look.h"
#include "stations/fruit_weight.h"
#include "stations/move_fruit.h"

namespace kolvash::stations {
namespace {

// Rebuilds the list from the desk's state at each call, with positions relative to the table. An
// empty desk gives an empty list, which clears the pile.
Pieces goodsOnDesk(const FruitWeight& desk) {
  if (desk.landed == 0) return {};
  if (desk.kind() == StationKind::Protein) return proteinOnBoard(desk);
  const FruitPreparation& slot = desk.fruitPreparation;
  const StationLook& look = lookOf(desk.kind());
  // `initPos` is in the view's coordinates while the goods hang on the table, hence the
  // subtraction of the desk's place.
  if (desk.wrapping) {
    return placed(listedGoods(slot, desk.indexStore, desk.landed), packageScaleOnDesk,
                  desk.initPos - look.desk);
  }
  // A garment is drawn larger as folding makes it smaller.
  const float scale = look.deskScale + 0.06f * desk.stepPoshak;
  // Stations that pack whole orders can have a different product on each place and read the lists
  // by `i`. The others repeat the one product kept for their station.
  const bool listed = packsWholeOrders(desk.kind());
  const int colour = slot.colorOrSizeOrderNow[desk.indexStore];
  Pieces pieces;
  // `landed` must not exceed the number of desk places, as `i` picks the place. After 2 folds the
  // sprite is "fold2" and the scale is 0.12 above the desk's.
  for (int i = 0; i < desk.landed; ++i) {
    const int product = listed ? slot.listIndexOrderNow[i] : slot.indexOrderNow[desk.indexStore];
    const int level = listed ? slot.listLevelOrderNow[i] : slot.levelOrderNow[desk.indexStore];
    pieces.push_back({desk.stepPoshak > 0 ? goodsSprite(desk.info().products[product],
                                                        fmt::format("fold{}", desk.stepPoshak), level, colour)
                                          : unitSprite(desk.info(), product, level, colour, i),
                      look.deskPlaces[i],
                      {scale, scale}});
  }
  return pieces;
}

void addNewspaper(Object& table, FruitWeight& desk) {
  Object& spare = addImage(table, "sparePaper", "station/newspaper", {196, 10}).object().setScale(0.62f);
  spare.rotation = -8;
  Object& paper = table.addChild("paper");
  addImage(paper, "right", "station/newspaper");
  addImage(paper, "left", "station/newspaper").object().scale.x = -1;
  // Uses `initPos`, so addDesk has to set that before it calls this. The cone stays in place,
  // invisible, until the wrap fades it in.
  Object& cone = addImage(table, "cone", "station/vegetables/open", desk.initPos - table.position)
                     .object()
                     .setScale(packageScaleOnDesk);
  cone.order = orders::Package;
  cone.opacity = 0;

  Animator& wrap = table.add<Animator>();
  wrap.decorative = true;
  // Puts back the three values that "newspaper" changes, or the paper would stay narrow and faded
  // after a wrap. There the cone comes in from 0.35 to 0.5 and the paper goes out from 0.4 to
  // 0.55, so the desk is not bare between them.
  wrap.add("newspaperIdle",
           Clip().scaleX("paper", {{0, 1}}).alpha("paper", {{0, 1}}).alpha("cone", {{0, 0}}));
  wrap.add("newspaper", Clip()
                            .scaleX("paper", {{0, 1}, {0.15f, 1.08f}, {0.5f, 0.3f}})
                            .alpha("paper", {{0.4f, 1}, {0.55f, 0}})
                            .alpha("cone", {{0.35f, 0}, {0.5f, 1}}));
  desk.animRozname = wrap;
  // Watches station 1 by a fixed index, so the vegetable desk has to be that station.
  redrawOn(table, desk.fruitPreparation.changed[1],
           [&desk, &paper] { paper.setShown(desk.fruitPreparation.deskHoldsGoods(1)); });
}

void addSizeTag(Object& table, FruitWeight& desk) {
  Image& tag = addImage(table, "size", "", {-100, 52});
  Label& number = addLabel(tag.object(), "number", "", {0, 1}, kit::bodyText(30));
  redrawOn(table, desk.fruitPreparation.changed[0], [&desk, &tag, &number] {
    // Returns before the product and size are read, as they describe goods only once something has
    // landed. Sizes count from 1, so size 1 shows `sizes[0]`.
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
    Object& flyer = view.addChild(fmt::format("flyer{}", i));
    flyer.order = orders::Flights;
    Image& image = addImage(flyer, "picture", "");
    // There is one mover for each desk place, in the same order. It sits on the desk's object
    // while its picture hangs in the view, and its enabled state decides in the redraw below
    // whether the flyer is seen.
    MoveFruit& mover = desk.object().add<MoveFruit>(preparation, desk.indexStore);
    mover.setEnabled(false);
    mover.flying = flyer;
    mover.startScale = look.shelfScale;
    mover.endScale = look.deskScale;
    preparation.movers[desk.indexStore].push_back(&mover);
    redrawOn(view, preparation.changed[desk.indexStore], [&mover, &image, i] {
      if (!mover.flying->setShown(mover.enabled()).shown()) return;
      // What goes under the cleaver lies mirrored on the board.
      const bool mirrored = mover.kind() == StationKind::Protein && takesCleaver(mover.cargo.product);
      // Set both ways, because one flyer carries different products in turn.
      image.object().scale.x = mirrored ? -1 : 1;
      image.setSprite(
          unitSprite(mover.info(), mover.cargo.product, mover.cargo.level, mover.cargo.colorOrSize, i));
    });
  }
}

const Pile& addGoods(Object& table, FruitWeight& desk) {
  Object& pieces = table.addChild("goods");
  Pile& pile = pieces.add<Pile>();
  Animator& bounce = pieces.add<Animator>();
  bounce.decorative = true;
  // The empty path means "goods" itself, so the whole pile is squashed together.
  bounce.add("bounce", Clip()
                           .scaleX("", {{0, 1.12f}, {0.2f, 1, Ease::Overshoot}})
                           .scaleY("", {{0, 0.86f}, {0.2f, 1, Ease::Overshoot}}));
  keep(table, desk.touched.subscribe([&bounce] { bounce.play("bounce"); }));
  redrawOn(table, desk.fruitPreparation.changed[desk.indexStore],
           [&desk, &pile] { pile.show(goodsOnDesk(desk), desk.wrapping ? 0.5f : 0.15f); });

  const Toss toss(*table.parent(), "deskToss", orders::Flights);
  // `toss` is a local and is therefore copied. The goods are read when the signal fires, so it has
  // to come while `landed` still counts them, or nothing would fly.
  keep(table, desk.thrownAway.subscribe([&desk, &table, toss] {
    toss.play(goodsOnDesk(desk), table.position, cornerButton, 0.25f);
  }));
  return pile;
}

/// They tell what the next press does: work on the goods, with the steps done so far, or send them on.
void addPrompts(Object& table, FruitWeight& desk) {
  const Vec2 corner{lookOf(desk.kind()).deskSize.x / 2 - 14, -50};
  Object& ready = addPrompt(table, "ready", kit::Tone::Green, "icon/left", corner);
  Object& work = addPrompt(table, "work", kit::Tone::Saffron, "icon/hand", corner);
  Object& steps = table.addChild("steps", {0, -92});
  std::vector<Object*> done;
  for (int i = 0; i < FruitWeight::workSteps; ++i) {
    // The steps fill from right to left: step 0 is at x 60, step 1 at 30.
    Object& step = addImage(steps, "step", "station/step/open", {(2 - i) * 30.f, 0}).object();
    done.push_back(&kit::popOnShow(addImage(step, "done", "station/step/done").object()));
  }
  // `done` is a local vector, so it is copied; the other captures refer to objects that remain.
  redrawOn(table, desk.fruitPreparation.changed[desk.indexStore], [&, done] {
    const bool working = desk.landed > 0 && desk.needsWork();
    ready.setShown(desk.readyToCheck());
    work.setShown(working);
    // Chopping and folding share one row of steps, so their counts are added. A count of 2 lights
    // steps 0 and 1.
    const int count = desk.stepChop + desk.stepPoshak;
    // Before the first step the row is hidden while the cleaver is out. `objCut` is set only by
    // addCleaver, which runs after addPrompts, hence the null test and the lookup through `desk`
    // at each redraw.
    steps.setShown(count > 0 || (working && !(desk.objCut && desk.objCut->shown())));
    for (int i = 0; i < std::ssize(done); ++i) done[i]->setShown(i < count);
  });
}

}  // namespace

// Needs `weightScript[station]` to be filled. Fills in the desk's pointers to its views as it
// goes; those for a single kind of station, such as `txtFruitWeight`, are set for that kind alone.
const Pile& addDesk(Object& view, FruitPreparation& preparation, int station) {
  // Indexed by the value of StationKind, so the entries must stay in the order of that enum.
  static constexpr void (FruitWeight::*actions[])() = {
      &FruitWeight::checkProtein,    &FruitWeight::checkTanagholat, &FruitWeight::check,
      &FruitWeight::checkVegetables, &FruitWeight::checkKafsh,      &FruitWeight::checkPoshak};
  FruitWeight& desk = *preparation.weightScript[station];
  const StationKind kind = desk.kind();
  const StationLook& look = lookOf(kind);
  Object& table = addImage(view, "desk", look.sprite("desk"), look.desk).object();
  table.order = orders::Desk;
  // Set before addNewspaper, which places the cone by it.
  desk.initPos = look.desk + Vec2{0, look.deskPlaces[0].y};
  // Wide enough for the badge that hangs over its edge.
  desk.btn = table.add<Button>(look.deskSize + Vec2{44, 0},
                               [&desk, action = actions[static_cast<int>(kind)]] { (desk.*action)(); });
  desk.btn->interactable = false;
  desk.btn->disabledTint = {};
  desk.btn->pressedScale = 0.98f;

  if (kind == StationKind::Vegetables) addNewspaper(table, desk);
  const Pile& goods = addGoods(table, desk);
  addPrompts(table, desk);
  if (kind == StationKind::Shoes) addSizeTag(table, desk);
  if (kind == StationKind::Fruit) {
    desk.txtFruitWeight =
        addLabel(table, "weight", "0g", {0, -40}, {.size = 34, .color = Color::hex(0x9bf07a)});
  }
  // The tools hang on the view rather than the table, with an order of their own, so they don't
  // take part in what moves the table.
  if (kind == StationKind::Protein) addProteinTools(view, desk);

  Object& wrong = addImage(view, "wrong", kit::toned("ui/round", kit::Tone::Red)).object().setScale(1.3f);
  kit::addIcon(wrong, "icon", "icon/cross", {0, 2}, 50);
  wrong.order = orders::Popups;
  desk.objWrong = kit::popOnShow(wrong).hide();
  addFlyers(view, desk);
  return goods;
}

}  // namespace kolvash::stations
