/*
 * Drives one station of a running level through taps on named objects, as a player would. The
 * usual order is to stand at a station, load its goods and run the machine, since each step waits
 * for the state that the next one needs. All paths go through the station member, which must be
 * right before any tap.
 */
#include "stations/at_station.h"

#include "engine/art.h"
#include "engine/image.h"

namespace kolvash {
namespace {

// An object that isn't live hides everything below it. Parents come before children, and tests
// that compare exact lists rely on that order.
void collectPictures(const Object& object, std::vector<std::string>& names) {
  if (!object.live()) return;
  if (const auto* image = object.get<Image>(); image && image->enabled() && image->sprite)
    names.push_back(image->sprite->name);
  for (const auto& child : object.children()) collectPictures(*child, names);
}

}  // namespace

const std::vector<Recipe>& recipes() {
  using enum StationKind;
  // The entries must follow the order of StationKind, because recipeOf uses the kind as an index.
  static const std::vector<Recipe> all{
      {Protein, {{4, 1}}, {"hotdog"}, 5, {"gharch"}},
      {Packaged, {{1}, {0}}, {"chips", "robGoje"}, 0, {"chips", "namak"}},
      {Fruit, {{1, 3}}, {"kiwi", "kiwi", "kiwi"}, 0, {"sib", "sib", "sib"}},
      {Vegetables, {{0}, {2}, {11}}, {"torobche", "shahi", "jafari"}, 0, {"shahi", "jafari"}},
      {Shoes, {{0, 2}}, {"katoni1", "katoni1Sizes/size2"}, 0, {"katoni1", "katoni1Sizes/size3"}},
      {Clothes, {{3, 1}}, {"palto/colour1"}, 5, {"palto/colour2"}},
  };
  return all;
}

const Recipe& recipeOf(StationKind kind) { return recipes()[static_cast<int>(kind)]; }

void AtStation::stand(StationKind kind, const std::vector<std::vector<OrdersData>>& orders) {
  // Kinds come in pairs, two to a shop: Shoes is 4, which gives station 0 and level 3 *
  // levelsPerShop.
  station = static_cast<int>(kind) % 2;
  std::vector<DataCustomers> customers;
  for (const auto& order : orders) customers.push_back(wants(station, order));
  d.store().setInt(keys::maxLevel, lastLevel);
  enter((static_cast<int>(kind) / 2 + 1) * levelsPerShop, customers);
  open();
  waitAtCounter(station);
}

std::string AtStation::path(std::string_view part) const {
  return "station" + std::to_string(station) + "/" + std::string(part);
}

void AtStation::tap(std::string_view part, int times) {
  for (int i = 0; i < times; ++i) d.tap(path(part));
}

std::vector<std::string> AtStation::pictures(std::string_view fullPath) {
  std::vector<std::string> names;
  collectPictures(d.object(fullPath), names);
  return names;
}

void AtStation::take(const std::vector<std::string>& shelfTaps) {
  for (const std::string& shelf : shelfTaps) tap("shelves/" + shelf);
  d.wait(0.7);
}

void AtStation::load(const Recipe& recipe) {
  take(recipe.shelfTaps);
  // The extra tap is the check: a hotdog takes five chops and a sixth press.
  tap("desk", recipe.deskTaps + 1);
  waitFor(State::Loaded);
}

void AtStation::runMachine() {
  d.tapWhenReady(path("machine"), 1);
  waitFor(State::Done);
  d.wait(0.3);
}

void AtStation::waitFor(State state) {
  d.waitUntil([&] { return machine().state() == state; }, 8);
}

}  // namespace kolvash
