// Where each of the six stations has its things, and the small pieces that all its views are made of.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "scenes/kit/style.h"
#include "scenes/shared/goods.h"
#include "scenes/stations/pile.h"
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
  SizeButtons = 28,
  Flights = 30,
  Popups = 32,
  Buttons = 40
};
}  // namespace orders

/// The corner button: the trash in a station, the mop on the shop front.
inline constexpr Vec2 cornerButton{565, -288};
/// A package is this much larger on the desk than in the machine.
inline constexpr float packageScaleOnDesk = 1.5f;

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

/// A product as it is taken from the shelf. Fruit has two looks, which alternate.
std::string unitSprite(const StationInfo& station, int product, int level, int colour = 0, int unit = 0);

/// A whole order of bunches or packets, as it lies in its package.
Pieces listedGoods(const FruitPreparation& preparation, int station, int count);

/// A pulsing badge on whatever waits for a tap.
Object& addPrompt(Object& parent, std::string name, kit::Tone tone, std::string_view icon, Vec2 at,
                  float scale = 0.72f);
/// Rocks an object from side to side, and lets it come to rest.
Clip shake(float degrees);

/// Keeps a listener for as long as the scene lasts.
void keep(Object& owner, Subscription subscription);
/// Draws now, and again whenever the signal is raised.
void redrawOn(Object& owner, Signal<>& changed, std::function<void()> draw);

/// The shelves in the coordinates of the stage. Only the station's own copy takes taps.
void addShelves(Object& parent, FruitPreparation& preparation, int station, bool tappable);
/// Returns the goods on it, from which the machine's package forms.
const Pile& addDesk(Object& view, FruitPreparation& preparation, int station);
void addMachine(Object& view, FruitPreparation& preparation, int station, const Pile& onDesk);
/// The cleaver and the knife.
void addProteinTools(Object& view, FruitWeight& desk);
Pieces proteinOnBoard(const FruitWeight& desk);

}  // namespace kolvash::stations
