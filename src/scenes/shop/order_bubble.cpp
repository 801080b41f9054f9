#include "scenes/shop/order_bubble.h"

#include <fmt/format.h>

#include <algorithm>

#include "scenes/kit/kit.h"

namespace kolvash {
namespace {

using Places = std::vector<Vec2>;
/// How the lines lie to one another, for one, two and three lines. Only the proportions count.
struct Layout {
  std::vector<Places> street;
  std::vector<Places> counter;
};

const Places& placesOf(StationKind kind, BubbleView view, std::size_t lines) {
  static const Places alone{{0, 0}};
  // By station kind.
  static const Layout layouts[] = {
      {{alone, {{-0.39f, 1.03f}, {-0.39f, -1.69f}}}, {alone, {{0, 1.57f}, {0, -1.12f}}}},
      {{alone, {{-1.6f, 3.58f}, {0.9f, 3.58f}}, {{-1.6f, 4.77f}, {0.9f, 4.77f}, {-0.32f, 2.25f}}},
       {alone, {{0.72f, 3.55f}, {-1, 3.55f}}, {{0.72f, 4.68f}, {-1, 4.68f}, {-0.17f, 2.1f}}}},
      {{alone, {{-0.75f, 0}, {0.22f, 0}}}, {alone, {{-0.2f, 2.35f}, {-0.2f, 1.35f}}}},
      {{alone, {{-0.75f, -0.23f}, {0.22f, -0.23f}}, {{-0.75f, 0.1f}, {0.25f, 0.1f}, {-0.22f, -0.8f}}},
       {alone, {{-0.2f, 2.08f}, {-0.2f, 0.93f}}, {{-0.2f, 2.28f}, {-0.2f, 1.61f}, {-0.2f, 0.88f}}}},
      {{alone, {{-0.25f, 0.12f}, {-0.25f, -0.8f}}}, {alone, {{-0.25f, 0.4f}, {-0.25f, -1.2f}}}},
      {{alone, {{-0.65f, 1.43f}, {0.24f, 1.43f}}}, {alone, {{-0.75f, 2.3f}, {0.4f, 2.3f}}}},
  };
  const Layout& layout = layouts[static_cast<int>(kind)];
  return (view == BubbleView::Street ? layout.street : layout.counter).at(lines - 1);
}

/// The place of each line. Of three packaged goods, the wide ones fill the places from the first and the
/// others from the last.
std::vector<int> slotsOf(StationKind kind, const std::vector<OrdersData>& orders) {
  constexpr std::array first{3, 7, 12, 15};
  const bool dealt = kind == StationKind::Packaged && orders.size() == 3;
  std::vector<int> slots;
  int front = 0, back = 2;
  for (const OrdersData& line : orders) {
    slots.push_back(!dealt || std::ranges::count(first, line.order) > 0 ? front++ : back--);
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
    return addImage(parent, "picture", fmt::format("goods/{}/{}/{}", product.name, form, level), at);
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
    const int columns = narrow ? 1 : std::min(value, stacked() ? 4 : 2);
    const int rows = (value + columns - 1) / columns;
    const float rowPitch = narrow && value > 2 ? 46 : pitch;
    for (int piece = 0; piece < value; ++piece) {
      const int row = piece / columns, inRow = std::min(columns, value - row * columns);
      Vec2 at{(piece % columns - (inRow - 1) / 2.f) * pitch, ((rows - 1) / 2.f - row) * rowPitch};
      if (rowPitch < pitch) at.x += piece % 2 == 0 ? -18 : 18;
      picture(line, piece % 2 == 0 ? "turned" : "whole", at);
    }
    return {columns * pitch + (rowPitch < pitch ? 48 : 12), (rows - 1) * rowPitch + 80};
  }

  Vec2 bunch() const {
    Object& bundle = line.addChild("bundle");
    addImage(bundle, "newspaper", "shop/newspaper", {0, -4});
    picture(bundle, "back");
    picture(bundle, "front");
    if (!stacked()) return {88, lineCount == 3 ? 104.f : 122.f};
    // Lying head to foot, bunches fit above one another at nearly their full size.
    const float side = index % 2 == 0 ? 1 : -1;
    bundle.rotation = 88 * side;
    if (lineCount == 3) bundle.setScale(0.88f);
    bundle.position.x = -42 * side;
    return {196, lineCount == 3 ? 58.f : 84.f};
  }

  Vec2 shoe() const {
    if (view == BubbleView::Street) return plain("whole", {124, 80});
    picture(line, "whole", {-34, 0});
    Object& size = addImage(line, "size", fmt::format("station/size/{}", value), {64, 0}).object();
    addLabel(size, "number", std::to_string(product.sizes.at(value - 1)), {0, 2}, kit::outlinedText(28));
    return {196, 84};
  }

  Vec2 paint(StationKind kind, int productIndex) const {
    switch (kind) {
      case StationKind::Protein: return productIndex <= 3 ? cut() : plain("whole", {132, 80});
      case StationKind::Packaged: return plain("whole", lineCount == 3 ? Vec2{96, 94} : Vec2{84, 100});
      case StationKind::Fruit: return fruit();
      case StationKind::Vegetables: return bunch();
      case StationKind::Shoes: return shoe();
      case StationKind::Clothes: return plain(fmt::format("{}/flat", value), {128, 140});
    }
    return {};
  }
};

Vec2 larger(Vec2 a, Vec2 b) { return {std::max(a.x, b.x), std::max(a.y, b.y)}; }
Vec2 smaller(Vec2 a, Vec2 b) { return {std::min(a.x, b.x), std::min(a.y, b.y)}; }
Vec2 stretched(Vec2 v, Vec2 factors) { return {v.x * factors.x, v.y * factors.y}; }

/// The smallest factors on `places` that keep cells of this size apart, along the rows and between them.
Vec2 spreadFor(const Places& places, Vec2 cell) {
  Vec2 spread;
  for (std::size_t a = 0; a < places.size(); ++a) {
    for (std::size_t b = 0; b < a; ++b) {
      const Vec2 gap = places[a] - places[b];
      spread =
          larger(spread, gap.y == 0 ? Vec2{cell.x / std::abs(gap.x), 0} : Vec2{0, cell.y / std::abs(gap.y)});
    }
  }
  return spread;
}

}  // namespace

std::vector<Object*> createOrder(Object& parent, Vec2 room, BubbleView view, const StationInfo& station,
                                 const std::vector<OrdersData>& orders) {
  Object& bubble = parent.addChild("order");
  std::vector<Object*> lines;
  Vec2 cell;
  for (const OrdersData& order : orders) {
    const int index = static_cast<int>(lines.size());
    lines.push_back(&bubble.addChild("order" + std::to_string(index + 1)));
    const LinePainter painter{*lines.back(), station.products[order.order], order.orderValue, index, view,
                              orders.size()};
    cell = larger(cell, painter.paint(station.kind, order.order));
  }

  const Places& places = placesOf(station.kind, view, orders.size());
  const Vec2 spread = spreadFor(places, cell);
  Rect span{places[0], places[0]};
  for (const Vec2 place : places) span = {smaller(span.min, place), larger(span.max, place)};
  const std::vector<int> slots = slotsOf(station.kind, orders);
  for (std::size_t index = 0; index < lines.size(); ++index) {
    lines[index]->position = stretched(places[slots[index]] - span.centre(), spread);
  }
  const Vec2 needed = stretched(span.size(), spread) + cell;
  bubble.setScale(std::min({room.x / needed.x, room.y / needed.y, 1.4f}));
  return lines;
}

}  // namespace kolvash
