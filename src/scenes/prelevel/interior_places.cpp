/*
 * Places the interior items by name and gives each the component and pictures of its kind. The
 * interior screen calls addInteriorPicture and addInteriorItem for each item and wires up the rest
 * itself, while a level calls buildInteriorInShop for the whole front. Both read the same table of
 * places, so a change there moves an item in both. In a level the fruit shop hands its pictures to
 * one InteriorCheck, and other shops get a component per item.
 */
#include "scenes/prelevel/interior_places.h"

#include <algorithm>

#include "progression/interior_check.h"
#include "scenes/prelevel/pieces.h"

namespace kolvash {
namespace {

struct Place {
  std::string_view item;
  Vec2 at;
  Vec2 scale;
  /// Among the front's things: the floor is 0, shelves 2, the sign 3, counters 4 and customers 6 and up.
  int order = 3;
  /// It hangs over both stations.
  bool paired = false;
  /// How much lower it lies in a level, where no cards cover the floor.
  float drop = 0;
};

constexpr Vec2 uniform(float factor) { return {factor, factor}; }

// Each item of the InteriorTable that is to be shown needs a row under exactly its name, or
// placeOf throws.
constexpr Place places[] = {
    {"abSardKon", {-512, -46}, uniform(0.85f), 5},
    {"goldan", {522, -48}, uniform(0.85f), 5},
    {"kolerGazi", {-548, 196}, uniform(0.76f)},
    {"saat", {548, 200}, uniform(0.72f)},
    {"TabloNeonFruit", {-552, 150}, uniform(0.95f)},
    {"TabloFruit", {470, 304}, uniform(0.95f), 4},
    {"SayebanFruit", {-250, 268}, uniform(0.86f), 3, true},
    {"GoldanFruit", {540, -26}, uniform(1.1f), 5},
    {"mankanBoutique", {-520, -20}, uniform(0.88f), 5},
    {"farshBoutique", {0, -156}, {1.5f, 0.9f}, 0, false, 92},
    {"losterBoutique", {0, 192}, uniform(0.78f)},
    {"ayeneBoutique", {530, -22}, uniform(0.9f), 5},
};

/// Looks like another picture.
class Twin : public Image {
public:
  // Keeps only a reference, so the original must live as long as the twin. Being a child of the
  // original's object sees to that.
  explicit Twin(const Image& original) : original_(original) {}

protected:
  // Sprite and colour are taken over at each pose and not once at the start, because the original
  // often has no sprite yet when the twin is made.
  void pose() override {
    sprite = original_.sprite;
    color = original_.color;
  }

private:
  const Image& original_;
};

const Place& placeOf(const InteriorInfo& item) {
  const auto place = std::ranges::find(places, item.name, &Place::item);
  if (place == std::end(places)) throw Fault("the interior item \"" + item.name + "\" has no place");
  return *place;
}

bool isFruitShop(const ShopInfo& shop) { return shop.scene.buildIndex == scenes::fruitShop.buildIndex; }

std::string spritePrefix(const InteriorInfo& item) { return "interior/" + item.name + "/"; }

// Level 1 lies at position 0. The shabby form, numbered 0 in its sprite name, is not among them.
std::vector<const Sprite*> interiorSprites(Game& game, const InteriorInfo& item) {
  return prelevel::levelSprites(game, spritePrefix(item), item.topLevel());
}

}  // namespace

Image& addInteriorPicture(Object& front, const InteriorInfo& item) {
  const Place& place = placeOf(item);
  const bool shabby = item.id == InteriorElemanLvls::alwaysPresent;
  Image& picture = addImage(front, item.name, shabby ? spritePrefix(item) + "0" : "", place.at);
  Object& object = picture.object();
  object.scale = place.scale;
  object.order = place.order;
  // The twin's position is scaled by its parent, hence the division. For x = -250 and a scale of
  // 0.86 the child lies at 581.4, which is 500 on the front, so the twin ends up at x = 250, the
  // mirrored place.
  if (place.paired) object.addChild("twin", {-2 * place.at.x / place.scale.x, 0}).add<Twin>(picture);
  return picture;
}

void buildInteriorInShop(Object& front, const ShopInfo& shop) {
  Game& game = front.game();
  Object& group = front.addChild("interior");
  InteriorCheck* check = isFruitShop(shop) ? &group.add<InteriorCheck>() : nullptr;
  for (const InteriorInfo& info : game.service<InteriorTable>().items(shop.index)) {
    Image& picture = addInteriorPicture(group, info);
    // Only the rug has a drop: it goes from y = -156 to -248.
    picture.object().position.y -= placeOf(info).drop;
    if (check) {
      // An item without a shabby form has no sprite at this point, so it starts hidden and gets a
      // clip that fades it in. A shabby one stays in view.
      if (!picture.sprite) kit::decorate(picture.object().hide(), Clip().alpha("", {{0, 0}, {0.4f, 1}}));
      check->interiorElemanForManage.push_back({picture, interiorSprites(game, info)});
      continue;
    }
    InteriorItem& item = addInteriorItem(group, info, shop);
    item.elemanSprite = picture;
  }
}

// One level makes an InteriorEleman, more make an InteriorElemanLvls. The sprites are set here, so
// a caller may read sprLevels straight away.
InteriorItem& addInteriorItem(Object& object, const InteriorInfo& info, const ShopInfo& shop) {
  InteriorItem* item = nullptr;
  if (info.topLevel() == 1) {
    item = &object.add<InteriorEleman>(info, shop);
  } else {
    item = &object.add<InteriorElemanLvls>(info, shop);
  }
  item->sprLevels = interiorSprites(object.game(), info);
  return *item;
}

}  // namespace kolvash
