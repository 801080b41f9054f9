// What the bot should tap next at one station, whether or not its view is open.
#pragma once

#include <vector>

#include "level/core_controller_fruit.h"
#include "shell/level_table.h"

namespace kolvash {

class StationPlan {
public:
  struct Move {
    const Object* target = nullptr;
    /// Nothing to tap yet, but there will be in a moment: goods are flying, or the cleaver is not in place.
    bool soon = false;

    bool any() const { return target || soon; }
  };

  StationPlan(CoreControllerFruit& hub, int station);

  Move next() const;
  /// That of the customer being worked for.
  float patience() const;
  /// The stock won't do for the next two customers, and a refill would help.
  bool runningLow() const;

private:
  /// The queue position of the first customer who still wants something.
  int nextTurn() const;
  /// That customer if already in the shop, or -1.
  int customer() const;
  bool packs(const OrdersData& line) const;
  int stockFor(const OrdersData& line) const;
  int unitsOf(const OrdersData& line) const;

  Move work(int customer) const;
  Move prepareLine(const std::vector<OrdersData>& lines, bool mayCheck) const;
  Move finishLine(const OrdersData& line, bool mayCheck) const;
  Move prepareList(const std::vector<OrdersData>& lines, bool mayCheck) const;
  Move take(const OrdersData& line) const;
  Move pressDesk() const;
  Move trash() const;
  Move refill() const;
  bool cleaverWouldCut(int units) const;

  CoreControllerFruit& hub_;
  FruitPreparation& slot_;
  int station_;
};

}  // namespace kolvash
