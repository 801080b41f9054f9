// What each station is preparing, and the operations that empty its desk and machine or refill its shelves.
#pragma once

#include <vector>

#include "engine/signal.h"
#include "stations/station_part.h"

namespace kolvash {

class FruitPackage;
class FruitWeight;
class MoveFruit;
class Shelf;
class Timer;

class FruitPreparation : public Component {
public:
  FruitPreparation(CoreControllerFruit& hub, const ShopInfo& shop)
      : coreController(hub), itemContent(shop.stations) {}

  CoreControllerFruit& coreController;
  const PerStation<StationInfo>& itemContent;

  /// The product on the desk, or -1, and its upgrade level.
  PerStation<int> indexOrderNow{-1, -1};
  PerStation<int> levelOrderNow{1, 1};
  /// Weight units, quarters, bunches or items on the desk.
  PerStation<int> volumeWeightNow{};
  /// The shoe size or garment colour on the desk, 1 to 3, or -1.
  PerStation<int> colorOrSizeOrderNow{-1, -1};
  /// The vegetables or packaged goods in the order taken. They stay listed until delivered or trashed.
  std::vector<int> listIndexOrderNow;
  std::vector<int> listLevelOrderNow;

  /// In the order of the products.
  PerStation<std::vector<Shelf*>> shelf;
  /// They carry goods from the shelves to the desk; there is one for every unit that a desk holds.
  PerStation<std::vector<MoveFruit*>> movers;
  PerStation<Ref<FruitWeight>> weightScript;
  PerStation<Ref<FruitPackage>> packageScript;
  PerStation<Ref<Timer>> timerScript;
  PerStation<Ref<Button>> btnFullShelf;

  /// Raised when anything that a station's desk or machine shows has changed.
  PerStation<Signal<>> changed;

  StationKind kind(int station) const { return itemContent[station].kind; }
  /// The coins for one unit of a product.
  int income(int station, int product) const;
  bool deskHoldsGoods(int station) const;

  /// For the hub, once it has opened or closed a station's view.
  void viewChanged(int station);
  /// The trash button: unwanted goods under an idle machine go first, then the desk, then any package.
  void trash(int station);
  /// After a booking: empties the machine, and also the desk of a station that packs whole orders.
  void deliverOrder(int station);
  /// Frees the shelves for the customer's next line while the machine runs.
  void reOrder(int station);
  void fullShelf(int station);
  void manageShelves(int station, bool interactable);
  /// Empties the desk's slot and stops whatever is still flying to it.
  void clearSlot(int station);
  void stopFlights(int station);

private:
  void trashPackage(int station);
  void emptyMachine(int station);
  void clearDesk(int station);
};

}  // namespace kolvash
