/*
 * Paints a page from its layout: ground, tinted patches, a curved road through the level places,
 * and a town in the space that is left. paintMapPage lays the road and reserves in a Plot the
 * rectangles that must stay clear, then puts the landmarks, and then scatters the rest, where an
 * accepted picture takes room from the later ones. Layers depend on the order in which children
 * are added, with the scenery last. Patches and scenery draw on one generator with a fixed start,
 * so one draw more or less shifts what follows.
 */
#include "scenes/main/map_scenery.h"

#include "engine/art.h"
#include "scenes/kit/kit.h"

namespace kolvash {
namespace {

Color colorOf(const DataNode& node) {
  const std::string digits = node.text();
  // Checked first because stoul would let a sign or a 0x prefix through and stop quietly at a
  // wrong character. Capitals are refused too.
  if (digits.size() != 6 || digits.find_first_not_of("0123456789abcdef") != std::string::npos) {
    node.reject("is not a colour of six hexadecimal digits");
  }
  return Color::hex(std::stoul(digits, nullptr, 16));
}

/// Points about 28 units apart on a smooth curve through the stops.
std::vector<Vec2> curveThrough(const std::vector<Vec2>& stops) {
  std::vector<Vec2> points;
  const int last = static_cast<int>(stops.size()) - 1;
  for (int i = 0; i < last; ++i) {
    // At both ends of the road the missing neighbour is replaced by the end stop itself.
    const Vec2 a = stops[std::max(i - 1, 0)], b = stops[i], c = stops[i + 1],
               d = stops[std::min(i + 2, last)];
    // A gap of 100 units gives 4 steps of 25. At least one step is taken, so two stops in the same
    // place do not divide by zero.
    const int steps = 1 + static_cast<int>(distance(b, c) / 30);
    for (int step = 0; step < steps; ++step) {
      const float t = static_cast<float>(step) / steps;
      // A Catmull-Rom curve: at t = 0 it gives b, and at 1 it would give c. That point is left to
      // the next stretch, and the final one is added after the loop.
      points.push_back(b +
                       ((c - a) + ((a * 2 - b * 5 + c * 4 - d) + ((b - c) * 3 + d - a) * t) * t) * (t / 2));
    }
  }
  points.push_back(stops.back());
  return points;
}

void paintRoad(Object& page, const std::vector<Vec2>& road) {
  // Three parents, so that the edges of a piece lie under the surface of its neighbours too.
  Object& edges = page.addChild("roadEdge");
  Object& surface = page.addChild("road");
  Object& stones = page.addChild("cobbles");
  for (std::size_t i = 1; i < road.size(); ++i) {
    const Vec2 along = road[i] - road[i - 1], middle = road[i] - along / 2;
    const auto lay = [&](Object& parent, const char* sprite, std::optional<Vec2> size, std::uint32_t color) {
      Image& piece = addImage(parent, "piece", sprite, middle, size);
      piece.color = Color::hex(color);
      piece.object().rotation = std::atan2(along.y, along.x) * 180 / std::numbers::pi_v<float>;
    };
    // The extra length makes pieces overlap at bends, and 74 against 63 leaves an edge of 5.5 on
    // both sides.
    lay(edges, "map/road", Vec2{along.length() + 30, 74}, 0xc4955a);
    lay(surface, "map/road", Vec2{along.length() + 26, 63}, 0xfff0cf);
    lay(stones, "map/cobbles", {}, 0xffffff);
  }
}

/// Finds room for pictures so that none covers another, the road or a shop.
class Plot {
public:
  Plot(Game& game, Vec2 size) : game_(game), size_(size) {}

  void reserve(const Rect& area) { taken_.push_back(area); }
  // Takes the place without looking whether it is free, so landmarks go where the layout says.
  void put(const std::string& picture, Vec2 foot) { put(game_.sprite("map/" + picture), foot); }

  Vec2 anywhere() {
    return {chance_.between(-size_.x / 2, size_.x / 2), chance_.between(-size_.y / 2 - 30, size_.y / 2 - 30)};
  }

  /// Takes the pictures in turn, and tries up to `tries` places for `count` of them.
  void scatter(const std::vector<std::string>& pictures, int count, int tries) {
    std::vector<const Sprite*> sprites;
    for (const std::string& picture : pictures) sprites.push_back(game_.sprite("map/" + picture));
    // A failed place costs a try but keeps the same picture, so one that fits nowhere can use up
    // the rest. The list of pictures must not be empty.
    for (int placed = 0; placed < count && tries > 0; --tries) {
      const Sprite* sprite = sprites[placed % sprites.size()];
      const Vec2 foot = anywhere();
      if (!isFree(areaOf(*sprite, foot))) continue;
      put(sprite, foot);
      ++placed;
    }
  }

  /// Back to front.
  void paint(Object& parent) {
    // Higher feet are further away and so come first; equal ones stay in the order in which they
    // were placed.
    std::ranges::stable_sort(pieces_, std::greater(), [](const Piece& piece) { return piece.foot.y; });
    for (const Piece& piece : pieces_) addImage(parent, "piece", "", piece.foot).sprite = piece.sprite;
  }

private:
  struct Piece {
    const Sprite* sprite;
    Vec2 foot;
  };

  /// Its top may overlap a neighbour a little, as in a real street.
  static Rect areaOf(const Sprite& sprite, Vec2 foot) {
    return {foot + sprite.ink.min, foot + Vec2{sprite.ink.max.x, sprite.ink.max.y * 0.85f}};
  }

  bool isFree(const Rect& area) const {
    for (const auto& [min, max] : taken_) {
      if (min.x < area.max.x && max.x > area.min.x && min.y < area.max.y && max.y > area.min.y) return false;
    }
    return true;
  }

  void put(const Sprite* sprite, Vec2 foot) {
    pieces_.push_back({sprite, foot});
    reserve(areaOf(*sprite, foot));
  }

  Game& game_;
  Vec2 size_;
  /// Its own generator, so that the town is the same at every visit.
  Random chance_{7};
  std::vector<Rect> taken_;
  std::vector<Piece> pieces_;
};

}  // namespace

Vec2 pointOf(const DataNode& node) { return {node.item(0).number(), node.item(1).number()}; }

void paintMapPage(Object& page, const DataNode& layout) {
  const Vec2 size = pointOf(layout["size"]);
  // The page's area in stages, rounded: 2.4 gives 2 and 2.5 gives 3. It sets how many patches and
  // pictures to aim for.
  const int screens = static_cast<int>(size.x * size.y / (stageSize.x * stageSize.y) + 0.5f);
  Plot plot(page.game(), size);

  addRectangle(page, "ground", colorOf(layout["ground"]), {}, size);
  for (const DataNode& color : layout["patches"].items()) {
    for (int i = 0; i < 3 * screens; ++i) {
      Image& patch = addImage(page, "patch", "map/patch", plot.anywhere());
      patch.color = colorOf(color);
      patch.object().scale = Vec2{i % 2 ? 1.f : -1.f, 1} * (0.9f + 0.7f * kit::scatter(i));
    }
  }

  std::vector<Vec2> stops{pointOf(layout["roadFrom"])};
  for (const DataNode& level : layout["levels"].items()) {
    stops.push_back(pointOf(level));
    plot.reserve(Rect::around(stops.back() + Vec2{0, 10}, {104, 124}));
  }
  for (const DataNode& stop : layout["roadTo"].items()) stops.push_back(pointOf(stop));
  const std::vector<Vec2> road = curveThrough(stops);
  paintRoad(page, road);
  // With points about 28 units apart, squares of 62 overlap into an unbroken band.
  for (const Vec2 point : road) plot.reserve(Rect::around(point, {62, 62}));

  // The signpost's plank reaches out to one side or the other.
  plot.reserve(Rect::around(pointOf(layout["signpost"]) + Vec2{0, 84}, {380, 180}));
  for (const DataNode& shop : layout["shops"].items()) {
    plot.reserve(Rect::around(pointOf(shop["at"]) + Vec2{0, 110}, {240, 260}));
  }
  for (const DataNode& landmark : layout["landmarks"].items()) {
    plot.put(landmark["picture"].text(), pointOf(landmark["at"]));
  }
  // Buildings go before plants, since whatever comes first finds more room. The tries do not grow
  // with the page, so a crowded one may get fewer pictures than it asks for.
  plot.scatter(layout["buildings"].texts(), 9 * screens, 900);
  plot.scatter(layout["plants"].texts(), 34 * screens, 1500);
  plot.scatter({"cypress", "bush", "bush", "jars"}, 10 * screens, 600);
  plot.scatter({"tuft", "flowers", "tuft"}, 28 * screens, 700);
  plot.paint(page.addChild("scenery"));
}

}  // namespace kolvash
