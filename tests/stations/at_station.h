// A player at one station of a real shop scene, in which every product is on sale.
#pragma once

#include "level/planned_level.h"
#include "stations/fruit_package.h"
#include "stations/fruit_preparation.h"

namespace kolvash {

/// One order line at a station, and the taps that fill it.
struct Recipe {
  StationKind kind;
  std::vector<OrdersData> order;
  std::vector<std::string> shelfTaps;
  /// Those that chop or fold, without the one that checks.
  int deskTaps = 0;
  /// Shelf taps for goods that are not ordered.
  std::vector<std::string> wrongTaps;
};

/// One for each station.
const std::vector<Recipe>& recipes();
const Recipe& recipeOf(StationKind kind);

class AtStation : public PlannedLevel {
protected:
  using State = FruitPackage::State;
  using enum StationKind;

  /// Opens the station, with a customer for each order, and waits for the first.
  void stand(StationKind kind, const std::vector<std::vector<OrdersData>>& orders);
  void stand(const Recipe& recipe) { stand(recipe.kind, {recipe.order, recipe.order}); }

  // Paths are within the station's view.
  std::string path(std::string_view part) const;
  void tap(std::string_view part, int times = 1);
  bool canTap(std::string_view part) { return d.canTap(path(part)); }
  bool visible(std::string_view part) { return d.visible(path(part)); }
  /// The names of the sprites to be seen on or below an object.
  std::vector<std::string> pictures(std::string_view fullPath);
  std::vector<std::string> onDesk() { return pictures(path("desk/goods")); }

  void open() { d.tap("openStation" + std::to_string(station)); }
  void close() { d.tap("btnBack" + std::to_string(station)); }
  /// Taps the shelves, and lets the goods land.
  void take(const std::vector<std::string>& shelfTaps);
  /// Takes, works and checks the goods, and waits for them to reach the machine.
  void load(const Recipe& recipe);
  void runMachine();
  void waitFor(State state);
  FruitPackage& machine() { return *hub->fruitPreparation->packageScript[station]; }

  int station = 0;
};

}  // namespace kolvash
