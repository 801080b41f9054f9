// The customer book of a level: who comes when, how long they wait, what they want and what they pay.
#pragma once

#include <functional>
#include <vector>

#include "level/core_controller_fruit.h"
#include "level/customer_prefab.h"
#include "level/radepa.h"
#include "shell/level_table.h"

namespace kolvash {

enum class eventEnum;

class CustomerFruit : public Component {
public:
  /// Builds one view of a customer, with its order bubble.
  using ViewTemplate = std::function<CustomerPrefab&(int index, const DataCustomers&, int character)>;
  static constexpr int countCharachter = 12;

  Ref<CoreControllerFruit> hub;
  ViewTemplate customerMainPrefab;
  ViewTemplate customerInPrefab;
  /// The parent of the street views.
  Ref<Object> panelMain;
  /// Where the customers of each standing place leave their footprints.
  std::array<Radepa::Ranges, 4> footprintRanges;
  /// The shop's first level, and this level counted from it.
  int levelBegin = 1;
  int level = 0;
  /// Seconds of full patience; the interior bonus is added at the start.
  float timeToWaitLevel = 60;
  /// The level's plan. A customer's index is its position here.
  std::vector<DataCustomers> dataCustomers;

  // By customer index.
  std::vector<CustomerPrefab*> customerScriptMainTemp;
  std::vector<CustomerPrefab*> customerScriptInTemp;

  /// Each station's queue of customer indices.
  PerStation<std::vector<int>> indexCustomer;
  /// Customers who have reached a standing place.
  PerStation<int> countCustomerMain{};
  /// Customers who have reached the counter, or left before they did.
  PerStation<int> countCustomerIn{};
  /// The queue position of the customer at the counter.
  PerStation<int> currentCustomerIn{};
  /// 1 while a customer is at the counter.
  PerStation<int> countIn{};
  /// The income of the lines delivered so far.
  PerStation<int> countIncome{};
  PerStation<bool> isExiting{};

  /// The customers of this play, those in the shop now, those served and those lost.
  int countCustomers = 0;
  int countCustomer = 0;
  int countCustomerDone = 0;
  int countCustomersUnSatisfied = 0;
  /// The missions' day when the level started.
  int dailyAchiv = 1;
  /// A customer served within this many seconds tips.
  float tipTime = 0;

  int levelNumber() const { return levelBegin + level; }

  /// Starts the arrivals, unless a level introduction brings the first customers itself.
  void come();
  /// Brings a station's next customer at once. That customer never loses patience.
  Routine comeMainFirstCustomer(int station);
  /// Puts the counter right when a station opens.
  void manageCustomerIn(int station);
  void exitWhenLevelDone();

  /// The index of the customer at the counter, or of the first before any came; -1 for an empty queue.
  int currentCustomer(int station) const;
  /// The current customer stands at the counter and can be served.
  bool canServe(int station) const;

  /// Whether the current customer has an open line of this product and weight, size or colour.
  bool checkOrder(int station, int product, int value) const;
  /// Whether the products cover the current customer's whole order.
  bool checkOrder(int station, const std::vector<int>& products) const;
  /// Books every open line that a package matches.
  void checkOrderDeliver(int station, int product, int value);
  /// Books a whole order, takes the payment and sends the customer out; or does nothing.
  void checkOrderDeliver(int station, std::vector<int> products);
  /// The last booking completed its customer's order.
  bool allDeliverOrder() const { return orderCompleted_; }
  /// Takes the completed order's income and tip, and sends the customer out.
  void creditCustomer(int station);
  /// The current customer's open lines.
  int countOrderStore(int station) const;

protected:
  void start() override;

private:
  /// What the book knows of a customer beyond the views.
  struct Visit {
    bool atCounter = false;
    /// Counted in `countCustomerIn`.
    bool hadTurn = false;
    /// Counted as served or as lost.
    bool settled = false;
    RoutineHandle walkIn;
    RoutineHandle patience;
  };

  void createCustomers();
  int nextCustomer(int station) const { return indexCustomer[station][countCustomerMain[station]]; }
  int drawCharacter();

  Routine comeMain(int station);
  void takePlace(int station, int customer);
  void startWalkIn(int station);
  void standInPlace(int station, int customer);
  Routine comeIn(int station, int turn);
  bool counterFreeFor(int station, int turn) const;
  void useTurn(int station, int customer);

  Routine ieCustomerTimeToWait(int station, int customer);
  float floorPenalty();
  void showPatience(int station, int customer);
  void speak(int station, int customer, eventEnum event, float delay);
  Routine ieExit(int station, int customer);
  void checkFinishLevel();

  const std::vector<OrdersData>& currentOrders(int station) const;
  void addLineIncome(int station, int income);
  void countDelivery(int station, std::vector<int> products);
  int calculateTip(int customer);
  void exitServed(int station);

  std::vector<Visit> visits_;
  /// By standing place: it is taken.
  std::array<bool, 4> placeBool{};
  /// By character: it has been drawn in this round.
  std::array<bool, countCharachter> enableCharcterArray{};
  int stillToCome_ = 0;
  bool arrivalsRunning_ = false;
  bool orderCompleted_ = false;
};

}  // namespace kolvash
