// The order book: checks goods against an order, books them, takes the payment and the tip.
#include <fmt/format.h>

#include <algorithm>
#include <climits>

#include "level/audio_manager.h"
#include "level/customer_fruit.h"
#include "level/incom_manager_core.h"
#include "level/main_class_core.h"
#include "progression/day_tasks.h"
#include "shell/catalog.h"
#include "stations/core_powerup.h"
#include "stations/fruit_preparation.h"
#include "tutorial/core_mive_help.h"

namespace kolvash {
namespace {

/// By shop.
constexpr std::array tipBase{5, 8, 10};
/// Far above what any interior gives; only a damaged save holds more.
constexpr int mostTipBonus = 999;
/// The seconds of patience that a delivered line gives back.
constexpr float secondsPerLine = 10;
constexpr int oldMan = 5;

/// By station kind.
constexpr std::array deliveryEvents{DayEvent::ProteinLine,    DayEvent::PackagedOrder, DayEvent::FruitLine,
                                    DayEvent::VegetableOrder, DayEvent::ShoeLine,      DayEvent::ClothesLine};

/// An achievement that counts a station's deliveries, or only those of a run of its products.
struct DeliveryAchievement {
  // A row applies when the kind matches and the product lies between firstProduct and lastProduct,
  // both included.
  StationKind kind;
  int number;
  int firstProduct = 0;
  int lastProduct = INT_MAX;
};
using enum StationKind;
// One delivery can match several rows: Protein product 7 raises 3, 11 and 16, while product 2
// raises only 3 and 16.
constexpr DeliveryAchievement deliveryAchievements[] = {
    {Protein, 3}, {Protein, 11, 7, 8}, {Protein, 16},     {Packaged, 10}, {Packaged, 16},
    {Fruit, 20},  {Vegetables, 25},    {Shoes, 33, 6, 7}, {Clothes, 31},  {Clothes, 32, 3, 6}};

bool asksFor(const OrdersData& line, int product, int value) {
  return !line.deliver && line.order == product && line.orderValue == value;
}

}  // namespace

// The position starts at 0, which is why the first in the queue is returned before anyone came in.
int CustomerFruit::currentCustomer(int station) const {
  return indexCustomer[station].empty() ? -1 : indexCustomer[station][currentCustomerIn[station]];
}

const std::vector<OrdersData>& CustomerFruit::currentOrders(int station) const {
  // Static, so that the returned reference stays valid when there is no customer.
  static const std::vector<OrdersData> nothing;
  const int customer = currentCustomer(station);
  return customer < 0 ? nothing : dataCustomers[customer].orders;
}

// A customer whose patience ran out may still stand InPlace while ieExit waits for another exit;
// settled refuses the goods in that time.
bool CustomerFruit::canServe(int station) const {
  const int customer = currentCustomer(station);
  return customer >= 0 && !hub->mainRef->isFinishGame && !visits_[customer].settled &&
         customerScriptInTemp[customer]->status == CustomerPrefab::Status::InPlace;
}

bool CustomerFruit::checkOrder(int station, int product, int value) const {
  return std::ranges::any_of(currentOrders(station),
                             [&](const OrdersData& line) { return asksFor(line, product, value); });
}

bool CustomerFruit::checkOrder(int station, const std::vector<int>& products) const {
  const auto& lines = currentOrders(station);
  return !lines.empty() && lines.size() == products.size() &&
         std::ranges::all_of(lines, [&](const OrdersData& line) {
           return !line.deliver && std::ranges::count(products, line.order) > 0;
         });
}

int CustomerFruit::countOrderStore(int station) const {
  return std::ranges::count(currentOrders(station), false, &OrdersData::deliver);
}

void CustomerFruit::checkOrderDeliver(int station, int product, int value) {
  // Cleared before the checks, so that a refused booking doesn't leave the previous answer in
  // allDeliverOrder.
  orderCompleted_ = false;
  if (!canServe(station)) return;
  const int customer = currentCustomer(station);
  CustomerPrefab& street = *customerScriptMainTemp[customer];
  auto& lines = dataCustomers[customer].orders;
  // Doesn't stop at the first match: two equal open lines are both booked and paid by one call.
  for (std::size_t index = 0; index < lines.size(); ++index) {
    if (!asksFor(lines[index], product, value)) continue;
    lines[index].deliver = true;
    hub->fruitPreparation->deliverOrder(station);
    // Only Fruit is paid by its value: value 2 at an income of 15 adds 30, while a line of another
    // kind adds its income once.
    const int units = hub->fruitPreparation->kind(station) == Fruit ? value : 1;
    addLineIncome(station, units * hub->fruitPreparation->income(station, product));
    for (CustomerPrefab* view : {customerScriptInTemp[customer], &street}) {
      (index == 0 ? view->order.order1 : view->order.order2)->hide();
    }
    // Patience is a share of timeToWaitLevel: at 60 s a line gives back 10 / 60, about 0.17, so
    // 0.5 becomes 0.67. It is capped at 1.
    street.timeToWait = std::min(1.f, street.timeToWait + secondsPerLine / timeToWaitLevel);
    countDelivery(station, {product});
  }
  // Taking the payment is left to creditCustomer, which this form doesn't call.
  orderCompleted_ = countOrderStore(station) == 0;
}

void CustomerFruit::addLineIncome(int station, int income) {
  // Stores the new sum and keeps the old one, which only the logs use.
  const int before = std::exchange(countIncome[station], countIncome[station] + income);
  const StationKind kind = hub->fruitPreparation->kind(station);
  if (kind == Shoes) {
    log("ok");
    log(fmt::format("countIncome[0]: {}", before));
    log(fmt::format("After  countIncome[0]: {}", countIncome[0]));
  } else if (kind == Clothes) {
    for (const int sum : {before, countIncome[1]}) log(fmt::format("countIncome[1]: {}+{}", sum, income));
  }
}

void CustomerFruit::checkOrderDeliver(int station, std::vector<int> products) {
  log(hub->inHypermarket() ? "Order Tanagholat" : "Deliver Vegtables");
  orderCompleted_ = false;
  // Both checks come before the first change, so a refused package leaves order and income as they
  // were.
  if (!canServe(station) || !checkOrder(station, products)) return;
  for (OrdersData& line : dataCustomers[currentCustomer(station)].orders) line.deliver = true;
  // Called once for the whole package, unlike the other form, which calls it for each line.
  hub->fruitPreparation->deliverOrder(station);
  for (const int product : products) countIncome[station] += hub->fruitPreparation->income(station, product);
  if (CoreMiveHelp& help = *hub->coreMiveHelp; help.anam2XHelpDue()) help.showHelpAnam2X();
  // Starts the exit but leaves currentCustomerIn alone, so countDelivery below still finds the
  // same customer.
  creditCustomer(station);
  countDelivery(station, std::move(products));
}

// The products must not be empty: the first one alone decides which achievement rows apply.
void CustomerFruit::countDelivery(int station, std::vector<int> products) {
  const StationKind kind = hub->fruitPreparation->kind(station);
  const int character = customerScriptMainTemp[currentCustomer(station)]->numberOfCharacter;
  if (character == oldMan) raiseAchievement(store(), 7);
  for (const DeliveryAchievement& row : deliveryAchievements) {
    if (row.kind == kind && products[0] >= row.firstProduct && products[0] <= row.lastProduct) {
      raiseAchievement(store(), row.number);
    }
  }
  // The kind's number is the index, so deliveryEvents must keep the sequence of StationKind. The
  // products are moved away here, after the loop has read them.
  countDayTask(store(), dailyAchiv, deliveryEvents[static_cast<int>(kind)],
               {.character = character, .products = std::move(products)});
}

void CustomerFruit::creditCustomer(int station) {
  // exitServed settles the customer, so a second call for the same one pays nothing.
  if (!canServe(station)) return;
  orderCompleted_ = false;
  IncomManagerCore& income = *hub->incomeRef;
  // Empties the sum for the next customer while paying it out.
  income.eachCustomerIncome = std::exchange(countIncome[station], 0) + calculateTip(currentCustomer(station));
  income.totalIncome += income.eachCustomerIncome;
  income.addCoin(station);
  exitServed(station);
}

int CustomerFruit::calculateTip(int customer) {
  int& tipAmount = hub->incomeRef->tipAmount;
  // Reset first, so that a customer without a tip doesn't show the one before.
  tipAmount = 0;
  // Compares patience, not the time passed: with 60 and 30 the limit is 0.5. A customer who starts
  // at 0.75 reaches it after 15 s, and delivered lines push it back.
  if (customerScriptMainTemp[customer]->timeToWait < (timeToWaitLevel - tipTime) / timeToWaitLevel) return 0;
  countDayTask(store(), DayEvent::Tip);
  tipAmount = tipBase[hub->shopIndex] + std::clamp(store().getInt(hub->strAddTipAmount), 0, mostTipBonus);
  // The power-up multiplies only what is paid: base 8 and bonus 5 store 13, and a factor of 2
  // returns 26.
  return tipAmount * hub->corePowerup->powerupTipAmount;
}

void CustomerFruit::exitServed(int station) {
  const int customer = currentCustomer(station);
  const CustomerPrefab& street = *customerScriptMainTemp[customer];
  visits_[customer].settled = true;
  // Left running, it would later count the same customer as lost too, and checkFinishLevel would
  // miss its total.
  visits_[customer].patience.stop();
  logError(
      fmt::format("Customers Done Added {} : {}", station == 0 ? " Fruit" : "Vegtable", ++countCustomerDone));
  // Done here as well as in ieExit, which may first have to wait for another customer's exit.
  countIn[station] = 0;
  customerScriptInTemp[customer]->skeleton->play("khoshhali");
  speak(station, customer, street.timeToWait >= 0.75f ? eventEnum::tahvilsari : eventEnum::tashakor, 0);
  countDayTask(store(), DayEvent::CustomerServed, {.character = street.numberOfCharacter});
  startRoutine(ieExit(station, customer));
}

}  // namespace kolvash
