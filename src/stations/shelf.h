// The place of one product on a station's shelves: its stock, and the taps that send goods to the desk.
#pragma once

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "engine/signal.h"
#include "stations/station_part.h"

namespace kolvash {

class Shelf : public StationPart {
public:
  Shelf(FruitPreparation& preparation, int station, int product)
      : StationPart(preparation, station), index(product) {}

  const int index;
  // Read at the start, and kept for the whole level.
  int level = 1;
  int income = 1;
  int capacity = 0;
  bool unlocked = false;

  /// Where on the stage its goods take off.
  Vec2 place;
  /// Raised when its stock or its buttons have changed; the station and the shop front both draw it.
  Signal<> changed;

  /// Whether it takes taps.
  bool interactable() const { return interactable_; }
  void btnManage(bool status);
  const Upgradable& item() const { return info().products[index]; }
  /// Reads the store and fills the shelf. Its views are built to suit, so this comes first.
  void setUp();
  virtual void fullShelf() = 0;
  /// The product, or one of its sizes or colours, has run out.
  virtual bool needsRefill() const = 0;
  /// One of its units has stopped flying.
  virtual void flightEnded() {}

protected:
  virtual void firstFill() = 0;
  /// Sends a unit flying to the desk's place number `position`.
  void launch(int position, int colorOrSize = -1);

private:
  bool interactable_ = true;
};

/// Fruit, protein and packaged goods.
class FruitShelf : public Shelf {
public:
  using Shelf::Shelf;

  int maxVolume = 0;
  Ref<Button> btn;

  /// A refill restores the stock at once, and shows it unit by unit.
  int unitsShown() const { return std::min(maxVolume, unitsPlaced_); }
  void fullShelf() override;
  bool needsRefill() const override { return maxVolume == 0; }
  void tapToWeight();
  void tap();
  void tapProtein();

protected:
  void firstFill() override;
  void fillAtOnce();
  /// An empty shelf also offers the refill button.
  bool refusesAsEmpty();
  void takeUnit(int position, int soundStation);
  void addToList(int soundStation);

private:
  Routine ieFullShelf();
  void helpIfEmptied();

  int unitsPlaced_ = 0;
  RoutineHandle refill_;
};

class VegetablesShelf : public FruitShelf {
public:
  using FruitShelf::FruitShelf;

  void tapToDesk();

private:
  void firstFill() override { fillAtOnce(); }
  /// The product is not yet in the bunch.
  bool checkInOrder() const;
};

/// A shoe in three sizes or a garment in three colours.
class KafshShelf : public Shelf {
public:
  using Shelf::Shelf;

  std::array<int, 3> maxVolumeSize{};
  /// The size buttons are showing.
  bool offersSizes = false;
  /// A shoe's own button.
  Ref<Button> btn;
  /// The size or colour buttons.
  std::array<Ref<Button>, 3> btns;
  /// Where on the stage each colour hangs.
  std::array<Vec2, 3> colourPlaces;

  void fullShelf() override;
  bool needsRefill() const override { return std::ranges::min(maxVolumeSize) == 0; }
  void select();
  void SelectSize(int size);
  void SelectColor(int color);
  void unSelect();
  void flightEnded() override { unSelect(); }

private:
  void firstFill() override;
  void DeActiveAllSelectSizeButtons();
  bool canTake(int colorOrSize) const;
  void take(int colorOrSize);
};

}  // namespace kolvash
