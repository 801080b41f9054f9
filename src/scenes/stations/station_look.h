// Where each of the six stations has its things, and the small pieces that all its views are made of.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/image.h"
#include "stations/fruit_preparation.h"

namespace kolvash::stations {

/// The drawing orders within a station's view. The customer stands at 10.
namespace orders {
enum : int {
  Room = 0,
  Shelves = 5,
  Assistant = 15,
  Counter = 20,
  Desk = 22,
  Package = 23,
  MachineHead = 24,
  Tools = 26,
  Flights = 30,
  Popups = 32,
  Buttons = 40
};
}  // namespace orders

/// The tutorials' hand points at fixed places, and these lie under it.
struct StationLook {
  /// Its pictures are named "station/`id`/…".
  const char* id;
  Vec2 desk;
  Vec2 deskSize;
  Vec2 machine;
  /// Of one unit, on the shelf and on the desk.
  float shelfScale;
  float deskScale;
  /// Where units lie on the desk, from its middle.
  std::vector<Vec2> deskPlaces;

  std::string sprite(std::string_view part) const {
    return "station/" + std::string(id) + "/" + std::string(part);
  }
};

const StationLook& lookOf(StationKind kind);

/// A form of a product at an upgrade level; a garment also has a colour.
std::string goodsSprite(const Upgradable& product, std::string_view form, int level, int colour = 0);
/// A product as it is taken from the shelf. Fruit has two looks, which alternate.
std::string unitSprite(const StationInfo& station, int product, int level, int colour = 0, int unit = 0);

struct Piece {
  std::string sprite;
  Vec2 at;
  Vec2 scale{1, 1};
  float rotation = 0;
};

/// A few images that show whatever goods lie somewhere, back to front.
class Pile {
public:
  Pile(Object& parent, int most);
  void show(const std::vector<Piece>& pieces) const;

private:
  std::vector<Image*> images_;
};

/// Keeps a listener for as long as the scene lasts.
void keep(Object& owner, Subscription subscription);
/// Draws now, and again whenever the signal is raised.
void redrawOn(Object& owner, Signal<>& changed, std::function<void()> draw);

/// The shelves in the coordinates of the stage. Only the station's own copy takes taps.
void addShelves(Object& parent, FruitPreparation& preparation, int station, bool tappable);
void addDesk(Object& view, FruitPreparation& preparation, int station);
void addMachine(Object& view, FruitPreparation& preparation, int station);

}  // namespace kolvash::stations
