/*
 * Draws the lines of an order as pictures, then scales them all alike to fit the room. createOrder
 * places each line by a layout, and LinePainter draws it at its natural size and returns the room
 * that it needs. The largest width and height among them become one common cell. Only after the
 * last line can largestFit find the scale, so the pictures hang on inner "goods" objects that are
 * resized at the end.
 */
#include "scenes/shop/order_bubble.h"

#include <fmt/format.h>

#include <algorithm>

#include "scenes/kit/kit.h"
#include "scenes/shared/goods.h"

namespace kolvash {
namespace {

/// The place of each line. Of three packaged goods, certain products fill the places from the first and the
/// others from the last.
std::vector<int> ChangeOrderQueue(StationKind kind, const std::vector<OrdersData>& orders) {
  // Places are dealt from both ends, so three lines still take 0, 1 and 2 once each. Products 5, 3
  // and 9 give {2, 0, 1}, as only 3 is in `leading`.
  constexpr std::array leading{3, 7, 12, 15};
  const bool dealt = kind == StationKind::Packaged && orders.size() == 3;
  std::vector<int> slots;
  int front = 0, back = 2;
  for (const OrdersData& line : orders) {
    slots.push_back(!dealt || std::ranges::count(leading, line.order) > 0 ? front++ : back--);
  }
  return slots;
}

/// Draws one line around its object. Each way of drawing returns the room that it needs.
struct LinePainter {
  Object& line;
  const Upgradable& product;
  int value;
  int index;
  BubbleView view;
  std::size_t lineCount;

  bool stacked() const { return view == BubbleView::Counter && lineCount > 1; }

  Image& picture(Object& parent, std::string_view form, Vec2 at = {}) const {
    const int level = product.level(line.game().store());
    return addImage(parent, "picture", goodsSprite(product, form, level), at);
  }

  Vec2 plain(std::string_view form, Vec2 size) const {
    picture(line, form);
    return size;
  }

  Vec2 cut() const {
    // The pale whole shows at a glance how much of it is wanted.
    Image& whole = picture(line, "whole", {-20, 0});
    whole.object().name = "whole";
    whole.color = kit::white.withAlpha(0.16f);
    picture(line, fmt::format("cut{}", value), {-20, 0});
    addImage(line, "weight", fmt::format("shop/weight/{}", value), {56, 0});
    return {158, 80};
  }

  Vec2 fruit() const {
    constexpr float pitch = 68;
    const bool narrow = view == BubbleView::Street && lineCount > 1;
    // `value` must be at least 1, since it limits `columns`, which divides below. Three pieces of
    // a lone street line take 2 columns and 2 rows, and the short last row is centred through
    // `inRow`: (-34, 34), (34, 34) and (0, -34), in a room of {148, 148}.
    const int columns = narrow ? 1 : std::min(value, stacked() ? 4 : 2);
    const int rows = (value + columns - 1) / columns;
    const float rowPitch = narrow && value > 2 ? 46 : pitch;
    for (int piece = 0; piece < value; ++piece) {
      const int row = piece / columns, inRow = std::min(columns, value - row * columns);
      Vec2 at{(piece % columns - (inRow - 1) / 2.f) * pitch, ((rows - 1) / 2.f - row) * rowPitch};
      // In tighter rows the pieces step aside in turn. The wider margin in the returned room
      // allows for it.
      if (rowPitch < pitch) at.x += piece % 2 == 0 ? -18 : 18;
      picture(line, piece % 2 == 0 ? "turned" : "whole", at);
    }
    return {columns * pitch + (rowPitch < pitch ? 48 : 12), (rows - 1) * rowPitch + 80};
  }

  Vec2 bunch() const {
    Object& bundle = line.addChild("bundle", {0, stacked() ? 0.f : 5});
    addImage(bundle, "newspaper", "shop/newspaper", {0, -4});
    picture(bundle, "back");
    picture(bundle, "front");
    if (!stacked()) return {88, lineCount == 3 ? 104.f : 122.f};
    // Lying head to foot, bunches fit above one another at nearly their full size.
    const float side = index % 2 == 0 ? 1 : -1;
    // Tilt and shift share a sign: index 0 lies at 88 degrees and x -42, index 1 at -88 and x 42.
    bundle.rotation = 88 * side;
    if (lineCount == 3) bundle.setScale(0.88f);
    bundle.position.x = -42 * side;
    return {196, lineCount == 3 ? 58.f : 81.f};
  }

  Vec2 shoe() const {
    if (view == BubbleView::Street) return plain("whole", {124, 80});
    picture(line, "whole", {-34, 0});
    Object& size = addImage(line, "size", fmt::format("station/size/{}", value), {64, 0}).object();
    addLabel(size, "number", std::to_string(product.sizes.at(value - 1)), {0, 2}, kit::bodyText(30));
    return {196, 84};
  }

  Vec2 paint(StationKind kind, int productIndex) const {
    switch (kind) {
      case StationKind::Protein: return takesCleaver(productIndex) ? cut() : plain("whole", {132, 80});
      case StationKind::Packaged: return plain("whole", lineCount == 3 ? Vec2{96, 94} : Vec2{84, 100});
      case StationKind::Fruit: return fruit();
      case StationKind::Vegetables: return bunch();
      case StationKind::Shoes: return shoe();
      case StationKind::Clothes: return plain(fmt::format("{}/flat", value), {128, 140});
    }
    return {};
  }
};

Vec2 times(Vec2 a, Vec2 b) { return {a.x * b.x, a.y * b.y}; }

/// The largest scale at which cells of this size around `centres` stay in the room and clear of each other.
float largestFit(Vec2 cell, const std::vector<Vec2>& centres, Vec2 room) {
  float scale = 1.4f;
  // Cells are clear of each other once they are apart on one axis, hence the larger ratio of the
  // two. Cells of {100, 80} at x -60 and 60 in a room of {240, 100} allow 1.2 by width, 1.25 by
  // height and 1.2 by their gap, so the result is 1.2.
  for (std::size_t a = 0; a < centres.size(); ++a) {
    scale = std::min({scale, (room.x - 2 * std::abs(centres[a].x)) / cell.x,
                      (room.y - 2 * std::abs(centres[a].y)) / cell.y});
    for (std::size_t b = 0; b < a; ++b) {
      const Vec2 gap = centres[a] - centres[b];
      scale = std::min(scale, std::max(std::abs(gap.x) / cell.x, std::abs(gap.y) / cell.y));
    }
  }
  return scale;
}

}  // namespace

OrderPrefabs createOrder(Object& parent, Vec2 room, BubbleView view, const StationInfo& station,
                         const std::vector<OrdersData>& orders) {
  const BubbleLayout& layout = bubbleLayout(station.kind, view);
  // The first entry is for one line, so `orders` must not be empty.
  const auto& [bubbleScale, places, lineScale] = layout.lines.at(orders.size() - 1);
  Object& space = parent.addChild("space", times(layout.middle, layout.unit) * -1);
  space.scale = layout.unit / worldUnit;
  Object& bubble = space.addChild("order", layout.position * worldUnit).setScale(bubbleScale);

  OrderPrefabs order;
  const std::vector<int> slots = ChangeOrderQueue(station.kind, orders);
  std::vector<Object*> goods;
  std::vector<Vec2> centres;
  Vec2 cell;
  for (int index = 0; index < std::ssize(orders); ++index) {
    const OrdersData& wanted = orders[index];
    const Vec2 place = places[slots[index]];
    Object& line =
        bubble.addChild("order" + std::to_string(index + 1), place * worldUnit).setScale(lineScale);
    // Only the first two lines are handed back; a third is still drawn.
    if (index < 2) (index == 0 ? order.order1 : order.order2) = line;
    goods.push_back(&line.addChild("goods"));
    centres.push_back(times(layout.position + place * bubbleScale - layout.middle, layout.unit));
    const LinePainter painter{*goods.back(), station.products[wanted.order], wanted.orderValue, index, view,
                              orders.size()};
    const Vec2 needed = painter.paint(station.kind, wanted.order);
    cell = {std::max(cell.x, needed.x), std::max(cell.y, needed.y)};
  }

  // The pictures are sized against their parents' scales, so that they are as large as they can be, and true.
  const float size = largestFit(cell, centres, room) / (bubbleScale * lineScale);
  // The division by `space.scale` on each axis undoes a stretch that differs between x and y. A
  // fit of 1.2 under scales of 0.5 and 0.8 makes `size` 3, which those parents bring back to 1.2.
  for (Object* pictures : goods) pictures->scale = {size / space.scale.x, size / space.scale.y};
  return order;
}

}  // namespace kolvash
