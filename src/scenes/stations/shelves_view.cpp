// The furniture of a station and the stock on it, for the station's view and for the shop front.
#include <fmt/core.h>

#include "scenes/kit/kit.h"
#include "scenes/stations/station_look.h"
#include "stations/shelf.h"

namespace kolvash::stations {
namespace {

/// Of a shelf that takes no taps for the moment.
constexpr Color restingTint{0.84f, 0.82f, 0.82f, 1};

// Turns a product's number into a place on the furniture: its position in the list gives column
// and row, so goods are rearranged by reordering the list alone.
struct Grid {
  /// The middle of the top left cell, the distance to the next column and row, and a cell's tap area.
  Vec2 first;
  // The y part is negative in the grids below, as rows run downwards while y points up.
  Vec2 step;
  int columns;
  Vec2 cell;
  /// Each cell's product, in reading order from the left; -1 where the furniture has an ornament.
  std::vector<int> products;
  /// A tray, crate or basket stands in front of the goods.
  bool holder = false;

  // With five columns and 0 as the sixth entry, product 0 has position 5, thus column 0 of row 1:
  // x -158 and y 162 - 132 = 30. The product has to be in the list, since a missing one would get
  // the cell after the last.
  Vec2 centreOf(int product) const {
    const auto at = static_cast<int>(std::ranges::find(products, product) - products.begin());
    return first + Vec2{step.x * (at % columns), step.y * (at / columns)};
  }
  // The cell's lower edge, measured from its middle: -58 for a cell 116 high.
  float floor() const { return -cell.y / 2; }
};

// Rows are picked by the number of the station's kind, so their order has to follow the enum, as
// in lookOf. A new kind needs a row in both tables.
const Grid& gridOf(StationKind kind) {
  static const Grid grids[] = {
      {{-158, 162}, {148, -132}, 5, {146, 116}, {7, 8, 6, 5, 4, 0, 1, 2, 3, 9}, true},
      {{-150, 161}, {126, -98}, 6, {124, 94}, {2, 3, 4, 5, 6, 1, 7, 8, 9, 10, 11, 12, -1, 13, 0, 14, 15, 16}},
      {{-190, 141}, {157, -142}, 5, {152, 130}, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}, true},
      {{-48, 144}, {108, -144}, 6, {106, 132}, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}, true},
      {{-135, 159}, {193, -98}, 4, {186, 94}, {2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 0, 1}},
      {{-151, 138}, {198, -144}, 4, {194, 128}, {0, 3, 1, 2, -1, 4, 5, 6}},
  };
  return grids[static_cast<int>(kind)];
}

struct Spot {
  /// From the middle of the cell's floor.
  Vec2 at;
  float rotation = 0;
};

/// Unit 0 is in front, and is the last to be taken.
Spot spotOf(StationKind kind, int unit, int capacity) {
  // Places for a heap, a fan and rows. The unit's number wraps around when there are more units
  // than places, so a ninth fruit lies exactly on the first.
  static constexpr Vec2 heap[] = {{0, 50},  {-41, 53}, {41, 53}, {-20, 80},
                                  {21, 80}, {-44, 88}, {44, 88}, {0, 101}};
  static constexpr Spot fan[] = {{{0, 70}}, {{-17, 73}, 12}, {{17, 73}, -12}, {{-9, 83}, 6}, {{9, 83}, -6}};
  static constexpr Vec2 rows[] = {{-29, 35}, {29, 35},  {0, 40},  {-33, 43},
                                  {33, 43},  {-15, 47}, {15, 47}, {0, 51}};
  // Runs from 0 for the front unit to 1 for the last. With a capacity of 5, unit 2 of the protein
  // goods is at height 57 and unit 4 at 76. The lower bound of 1 avoids dividing by zero when the
  // capacity is 1.
  const float share = unit / std::max(capacity - 1.f, 1.f);
  switch (kind) {
    case StationKind::Protein: return {{unit % 2 ? 16.f : -16.f, 38 + 38 * share}};
    case StationKind::Fruit: return {heap[unit % std::size(heap)]};
    case StationKind::Vegetables: return fan[unit % std::size(fan)];
    default: return {rows[unit % std::size(rows)]};
  }
}

Button& addShelfButton(Object& object, Vec2 size, Button::Action action) {
  Button& button = object.add<Button>(size, std::move(action));
  button.clickSound.clear();
  button.disabledTint = restingTint;
  return button;
}

Object& addUnit(Object& parent, std::string name, const std::string& sprite, Spot spot, float scale) {
  Object& unit = addImage(parent, std::move(name), sprite, spot.at).object().setScale(scale);
  unit.rotation = spot.rotation;
  return unit;
}

// Creates a picture for the full capacity once; later redraws merely show or hide them. Without
// taps, as a second picture of the same shelf, it leaves the shelf's button alone and just follows
// the stock.
void addStock(Object& cell, FruitShelf& shelf, bool tappable) {
  const Grid& grid = gridOf(shelf.kind());
  std::vector<Object*> units(shelf.capacity);
  // Counts down so that the back units are created first and unit 0 comes last, in front of them.
  for (int i = shelf.capacity - 1; i >= 0; --i) {
    Spot spot = spotOf(shelf.kind(), i, shelf.capacity);
    // Spots are measured from the floor but children from the cell's middle. In a cell 94 high a
    // spot at 35 ends up at -12.
    spot.at.y += grid.floor();
    units[i] =
        &addUnit(cell, fmt::format("unit{}", i), unitSprite(shelf.info(), shelf.index, shelf.level, 0, i),
                 spot, lookOf(shelf.kind()).shelfScale);
    // The packets at the back stand in the shade, so that the two in front can be read.
    if (shelf.kind() == StationKind::Packaged && i >= 2)
      units[i]->get<Image>()->color = {0.82f, 0.8f, 0.78f, 1};
  }
  if (tappable) {
    // The kind decides which rule a tap starts. The cast is valid because shelves of a vegetables
    // station are VegetablesShelf objects, a link that whoever fills the stations has to keep.
    shelf.btn = addShelfButton(cell, grid.cell, [&shelf] {
      switch (shelf.kind()) {
        case StationKind::Protein: return shelf.tapProtein();
        case StationKind::Fruit: return shelf.tapToWeight();
        case StationKind::Vegetables: return static_cast<VegetablesShelf&>(shelf).tapToDesk();
        default: return shelf.tap();
      }
    });
  }
  // The list of units is copied into the function, as the local one is gone when the signal fires.
  // Units vanish from the highest number down.
  redrawOn(cell, shelf.changed, [&shelf, units, tappable] {
    for (int i = 0; i < std::ssize(units); ++i) units[i]->setShown(i < shelf.unitsShown());
    if (tappable) shelf.btn->interactable = shelf.interactable();
  });
}

/// By size or colour, each from the first that is left to the first that is taken.
using VariantUnits = std::array<std::vector<Object*>, 3>;

// maxVolumeSize serves as the number of units left of each variant, so that many are shown from
// the start of its list.
void showVariants(const VariantUnits& units, const KafshShelf& shelf) {
  for (int v = 0; v < 3; ++v) {
    for (int i = 0; i < std::ssize(units[v]); ++i) units[v][i]->setShown(i < shelf.maxVolumeSize[v]);
  }
}

void addSizeButtons(Object& cell, KafshShelf& shelf) {
  // A sibling of the cell and not a child, so the card has its own order among the cells and isn't
  // hidden with its cell. The frame's offset below cancels this one, which puts the frame back
  // around the cell.
  Object& sizes = cell.parent()->addChild(cell.name + "Sizes", cell.position + Vec2{-11, -69});
  sizes.order = orders::SizeButtons;
  addImage(sizes, "frame", "station/shoes/chosen", {11, 69});
  kit::addCard(sizes, "card", {0, -2}, {216, 84});
  // Sizes count from 1 for the rules and the sprites, but from 0 in the arrays, hence the size - 1
  // on both lookups.
  for (int size = 1; size <= 3; ++size) {
    Object& object = addImage(sizes, fmt::format("size{}", size), fmt::format("station/size/{}", size),
                              {(size - 2) * 66.f, 0})
                         .object();
    addLabel(object, "number", std::to_string(shelf.item().sizes.at(size - 1)), {0, 1}, kit::bodyText(30));
    shelf.btns[size - 1] = addShelfButton(object, {66, 72}, [&shelf, size] { shelf.SelectSize(size); });
  }
  redrawOn(cell, shelf.changed, [&shelf, &sizes] {
    sizes.setShown(shelf.offersSizes);
    // While sizes are on offer the shelf's own button is off, yet the shelf must not look as if it
    // were resting, so the tint for a disabled button is swapped as well.
    shelf.btn->disabledTint = shelf.offersSizes ? Color{} : restingTint;
    shelf.btn->interactable = shelf.interactable() && !shelf.offersSizes;
    // A size that has run out loses its button, and the others keep their places.
    for (int v = 0; v < 3; ++v) shelf.btns[v]->object().setShown(shelf.maxVolumeSize[v] > 0);
  });
}

void addShoes(Object& cell, KafshShelf& shelf, bool tappable) {
  addUnit(cell, "pair", unitSprite(shelf.info(), shelf.index, shelf.level), {{-32, -2}},
          lookOf(shelf.kind()).shelfScale);
  VariantUnits boxes;
  for (int v = 0; v < 3; ++v) {
    // The capacity is split evenly over three sizes, and a remainder gets no box: 10 would give 3
    // for each size.
    for (int i = 0; i < shelf.capacity / 3; ++i) {
      boxes[v].push_back(&addUnit(cell, fmt::format("box{}-{}", v + 1, i),
                                  fmt::format("station/stock/{}", v + 1), {{36 + 20.f * v, -30 + 16.f * i}},
                                  1));
    }
  }
  if (tappable) {
    shelf.btn = addShelfButton(cell, gridOf(shelf.kind()).cell, [&shelf] { shelf.select(); });
    // Comes after the button is set, because the first redraw inside already uses shelf.btn.
    addSizeButtons(cell, shelf);
  }
  redrawOn(cell, shelf.changed, [&shelf, &cell, boxes] {
    cell.setShown(std::ranges::max(shelf.maxVolumeSize) > 0);
    showVariants(boxes, shelf);
  });
}

void addClothes(Object& cell, KafshShelf& shelf, bool tappable) {
  VariantUnits garments;
  // From 3 down to 1, so that colour 1 is created last. The hooks hang at x 64, 0 and -64, as far
  // apart as their tap areas are wide, so these touch without overlapping.
  for (int colour = 3; colour >= 1; --colour) {
    Object& hook = cell.addChild(fmt::format("colour{}", colour), {(colour - 2) * 64.f, 0});
    addImage(hook, "hanger", "station/hanger", {0, 55});
    for (int i = 0; i < shelf.capacity / 3; ++i) {
      garments[colour - 1].push_back(&addUnit(hook, fmt::format("unit{}", i),
                                              unitSprite(shelf.info(), shelf.index, shelf.level, colour),
                                              {{0, 2 - 10.f * i}}, lookOf(shelf.kind()).shelfScale));
    }
    if (!tappable) continue;
    // The hook's position counts from its cell, so the cell's is added to get a place in the same
    // terms as shelf->place.
    shelf.colourPlaces[colour - 1] = cell.position + hook.position;
    shelf.btns[colour - 1] = addShelfButton(hook, {64, 128}, [&shelf, colour] { shelf.SelectColor(colour); });
  }
  redrawOn(cell, shelf.changed, [&shelf, garments, tappable] {
    showVariants(garments, shelf);
    if (!tappable) return;
    for (const auto& button : shelf.btns) button->interactable = shelf.interactable();
  });
}

/// The shadow of what a later level brings.
void addLocked(Object& cell, const Shelf& shelf) {
  Image& shadow = addImage(cell, "shadow", goodsSprite(shelf.item(), "whole", 1));
  shadow.color = {0.1f, 0.1f, 0.2f, 0.14f};
  shadow.object().setScale(lookOf(shelf.kind()).shelfScale);
  kit::addIcon(cell, "locked", "icon/lock", {}, 36).color.a = 0.6f;
}

}  // namespace

// Runs for the station's view and for the shop front on the same shelves. Places and buttons are
// stored on a shelf just for the tappable picture, so the other one can't overwrite them.
void addShelves(Object& parent, FruitPreparation& preparation, int station, bool tappable) {
  const StationKind kind = preparation.kind(station);
  const Grid& grid = gridOf(kind);
  addImage(parent, "furniture", lookOf(kind).sprite("shelves"));
  for (Shelf* shelf : preparation.shelf[station]) {
    Object& cell = parent.addChild(shelf->item().name, grid.centreOf(shelf->index));
    if (tappable) shelf->place = cell.position;
    // Tested before the kind, so a locked shelf has neither stock nor buttons. The kind then
    // decides which type the shelf is cast to, and the two must agree.
    if (!shelf->unlocked) {
      addLocked(cell, *shelf);
    } else if (kind == StationKind::Shoes) {
      addShoes(cell, static_cast<KafshShelf&>(*shelf), tappable);
    } else if (kind == StationKind::Clothes) {
      addClothes(cell, static_cast<KafshShelf&>(*shelf), tappable);
    } else {
      addStock(cell, static_cast<FruitShelf&>(*shelf), tappable);
    }
    // Added last to stand in front of the goods; locked cells get it too.
    if (grid.holder) addImage(cell, "holder", lookOf(kind).sprite("holder"), {0, grid.floor()});
  }
}

}  // namespace kolvash::stations
