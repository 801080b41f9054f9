// What the shelves, desk, movers and machine of one station have in common.
#pragma once

#include "engine/object.h"
#include "level/core_controller_fruit.h"

namespace kolvash {

class AudioSource;
enum class Tool;

/// The six stations, two to a shop.
enum class Trade { Protein, Packaged, Fruit, Vegetables, Shoes, Clothes };

constexpr Trade tradeOf(int shopIndex, int station) { return static_cast<Trade>(shopIndex * 2 + station); }
/// These pack a whole order at once; the others pack it line by line.
constexpr bool packsWholeOrders(Trade trade) {
  return trade == Trade::Packaged || trade == Trade::Vegetables;
}
constexpr bool sellsVariants(Trade trade) { return trade == Trade::Shoes || trade == Trade::Clothes; }

/// It lives on an object that stays live, so that its work goes on while the station's view is closed.
class StationPart : public Component {
public:
  StationPart(FruitPreparation& preparation, int station)
      : fruitPreparation(preparation), indexStore(station) {}

  FruitPreparation& fruitPreparation;
  const int indexStore;

  Trade trade() const;

protected:
  CoreControllerFruit& hub() const;
  CoreMiveHelp& help() const { return *hub().coreMiveHelp; }
  AudioSource& tool(Tool which, int station = 0) const;
  void redraw() const;
};

}  // namespace kolvash
