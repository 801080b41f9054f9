/*
 * Chooses the next tap at one station by comparing its customers' orders with the package, the
 * desk and the shelves. next finds the customer and lets work decide; work deals with the package
 * first, then passes on to prepareLine for goods packed line by line or to prepareList for whole
 * orders. When that yields no move, low shelves are refilled. The methods change nothing in the
 * game, so each call starts from its present state.
 */
#include "drive/station_plan.h"

#include <algorithm>

#include "drive/devices.h"
#include "engine/button.h"
#include "engine/game.h"
#include "level/customer_fruit.h"
#include "shell/keys.h"
#include "stations/core_powerup.h"
#include "stations/cut_move.h"
#include "stations/fruit_package.h"
#include "stations/fruit_preparation.h"
#include "stations/fruit_weight.h"
#include "stations/shelf.h"
#include "stations/timer.h"

namespace kolvash {
namespace {

using State = FruitPackage::State;

// A move without a target that asks to be tried again shortly, unlike the empty Move, which has
// nothing to do.
constexpr StationPlan::Move shortly{.soon = true};

StationPlan::Move press(const Button& button) { return {button.interactable ? &button.object() : nullptr}; }

}  // namespace

StationPlan::StationPlan(CoreControllerFruit& hub, int station)
    : hub_(hub), slot_(*hub.fruitPreparation), station_(station) {}

// Passes over customers who are leaving or have received everything. The result equals the queue's
// size when nobody is left, so callers must check it before indexing.
int StationPlan::nextTurn() const {
  const CustomerFruit& book = *hub_.customerFruit;
  const std::vector<int>& queue = book.indexCustomer[station_];
  int turn = book.currentCustomerIn[station_];
  while (turn < std::ssize(queue) &&
         (book.customerScriptMainTemp[queue[turn]]->status == CustomerPrefab::Status::Leaving ||
          std::ranges::all_of(book.dataCustomers[queue[turn]].orders, &OrdersData::deliver))) {
    ++turn;
  }
  return turn;
}

int StationPlan::customer() const {
  const CustomerFruit& book = *hub_.customerFruit;
  const std::vector<int>& queue = book.indexCustomer[station_];
  const int turn = nextTurn();
  // Gives -1 also while the next customer is not shown yet; a later one is not served instead.
  return turn < std::ssize(queue) && book.customerScriptMainTemp[queue[turn]]->object().shown() ? queue[turn]
                                                                                                : -1;
}

float StationPlan::patience() const {
  const int index = customer();
  return index < 0 ? 1 : hub_.customerFruit->customerScriptMainTemp[index]->timeToWait;
}

bool StationPlan::packs(const OrdersData& line) const {
  const FruitPackage& package = *slot_.packageScript[station_];
  if (packsWholeOrders(package.kind()))
    return package.holdsGoods() && std::ranges::count(slot_.listIndexOrderNow, line.order) > 0;
  // For whole orders the desk's list tells which goods are meant. Here both the goods and their
  // value must match the line.
  return package.indexOrderPack == line.order && package.value() == line.orderValue;
}

int StationPlan::stockFor(const OrdersData& line) const {
  const Shelf& shelf = *slot_.shelf[station_][line.order];
  return sellsVariants(shelf.kind())
             ? static_cast<const KafshShelf&>(shelf).maxVolumeSize[line.orderValue - 1]
             : static_cast<const FruitShelf&>(shelf).maxVolume;
}

int StationPlan::unitsOf(const OrdersData& line) const {
  return slot_.kind(station_) == StationKind::Fruit ? line.orderValue : 1;
}

bool StationPlan::runningLow() const {
  const CustomerFruit& book = *hub_.customerFruit;
  const std::vector<int>& queue = book.indexCustomer[station_];
  const bool variants = sellsVariants(slot_.kind(station_));
  const int first = nextTurn();
  // Looks at the customer whose turn it is and the one after. Goods already packed or on the desk
  // cover lines of the first alone.
  for (int turn = first; turn < std::min<int>(first + 2, queue.size()); ++turn) {
    for (const OrdersData& line : book.dataCustomers[queue[turn]].orders) {
      const bool taken = line.deliver || packs(line) || slot_.indexOrderNow[station_] == line.order ||
                         (packsWholeOrders(slot_.kind(station_)) &&
                          std::ranges::count(slot_.listIndexOrderNow, line.order) > 0);
      if (turn == first && taken) continue;
      // The need is capped at what the shelf can hold. An order of 8 from a shelf for 6 asks for
      // 6, so a full shelf is not called low forever.
      if (stockFor(line) <
          std::min(unitsOf(line), slot_.shelf[station_][line.order]->capacity / (variants ? 3 : 1)))
        return true;
    }
  }
  return false;
}

StationPlan::Move StationPlan::next() const {
  const int index = customer();
  const Move move = index < 0 ? Move{} : work(index);
  return !move.any() && runningLow() ? refill() : move;
}

StationPlan::Move StationPlan::work(int customer) const {
  const CustomerFruit& book = *hub_.customerFruit;
  const std::vector<OrdersData>& lines = book.dataCustomers[customer].orders;
  const FruitPackage& package = *slot_.packageScript[station_];
  const bool whole = packsWholeOrders(package.kind());
  const State state = package.state();
  if (state == State::Arriving || slot_.weightScript[station_]->wrapping) return shortly;

  if (state == State::Loaded || state == State::Done) {
    const auto packed =
        std::ranges::count_if(lines, [&](const OrdersData& line) { return !line.deliver && packs(line); });
    // A whole order must hold every line and nothing else: three matching goods in a package of
    // four are refused. Otherwise one matching line is enough.
    const bool wanted = whole ? packed == std::ssize(lines) && packed == package.weghitOrderPack : packed > 0;
    if (!wanted) return trash();
    // A finished package that can't be served yet falls through, so that the desk can go on with
    // other goods.
    if (state == State::Loaded || book.canServe(station_)) return {&package.collider->object()};
  }
  if (!slot_.shelf[station_][0]->interactable()) return {};
  // The desk compares with the customer at the counter, but the next one's goods can be laid ready.
  const bool mayCheck = customer == book.currentCustomer(station_) && state == State::Empty;
  return whole ? prepareList(lines, mayCheck) : prepareLine(lines, mayCheck);
}

// With a free desk, the first open line in stock is taken, and sold-out ones are passed over; a
// refill is due only when none is in stock. With a desk in use, its goods must belong to an open
// line or are thrown away.
StationPlan::Move StationPlan::prepareLine(const std::vector<OrdersData>& lines, bool mayCheck) const {
  const bool deskInUse = slot_.deskHoldsGoods(station_);
  bool soldOut = false;
  for (const OrdersData& line : lines) {
    if (line.deliver || packs(line)) continue;
    if (deskInUse) {
      if (line.order == slot_.indexOrderNow[station_]) return finishLine(line, mayCheck);
    } else if (stockFor(line) > 0) {
      return take(line);
    } else {
      soldOut = true;
    }
  }
  return deskInUse ? trash() : soldOut ? refill() : Move{};
}

StationPlan::Move StationPlan::finishLine(const OrdersData& line, bool mayCheck) const {
  const FruitWeight& desk = *slot_.weightScript[station_];
  const StationKind kind = desk.kind();
  const int value = (sellsVariants(kind) ? slot_.colorOrSizeOrderNow : slot_.volumeWeightNow)[station_];
  // Fruit is added until the weight fits. For an order of 3, a desk with 2 takes more, and one
  // with 4 is emptied below.
  if (kind == StationKind::Fruit && value < line.orderValue) return take(line);
  // Comes before the comparison of values, because the cut has to be timed by the units ordered.
  if (kind == StationKind::Protein && takesCleaver(line.order) && desk.needsWork()) {
    return cleaverWouldCut(line.orderValue) ? pressDesk() : shortly;
  }
  if (value != line.orderValue) return trash();
  // Unfinished work can go on for a customer still on the way, but finished goods wait until
  // checking is allowed.
  return desk.needsWork() || mayCheck ? pressDesk() : Move{};
}

StationPlan::Move StationPlan::prepareList(const std::vector<OrdersData>& lines, bool mayCheck) const {
  const std::vector<int>& list = slot_.listIndexOrderNow;
  int onDesk = 0;
  const OrdersData* missing = nullptr;
  for (const OrdersData& line : lines) {
    if (std::ranges::count(list, line.order) > 0) {
      ++onDesk;
    } else if (!missing || stockFor(*missing) == 0) {
      missing = &line;
    }
  }
  if (onDesk < std::ssize(list)) return trash();
  if (missing) return take(*missing);
  return mayCheck ? pressDesk() : Move{};
}

StationPlan::Move StationPlan::take(const OrdersData& line) const {
  if (stockFor(line) == 0) return refill();
  const Shelf& shelf = *slot_.shelf[station_][line.order];
  if (!shelf.unlocked) return {};
  if (!sellsVariants(shelf.kind())) return press(*static_cast<const FruitShelf&>(shelf).btn);
  const auto& variants = static_cast<const KafshShelf&>(shelf);
  // One button serves the whole shelf unless it offers sizes or has no such button; then the
  // variant's own is pressed.
  return press(variants.btn && !variants.offersSizes ? *variants.btn : *variants.btns[line.orderValue - 1]);
}

StationPlan::Move StationPlan::pressDesk() const {
  const Move move = press(*slot_.weightScript[station_]->btn);
  // A desk button that can't be pressed now is worth another look soon, so this does not return an
  // empty move.
  return move.target ? move : shortly;
}

StationPlan::Move StationPlan::trash() const {
  // The hypermarket brings out its trash button the first time that goods are refused.
  if (hub_.inHypermarket() && hub_.store().getInt(keys::isSeenTrashHelp) == 0) {
    const FruitPackage& package = *slot_.packageScript[station_];
    if (!package.holdsGoods()) return pressDesk();
    return package.isDelivering ? Move{} : Move{&package.collider->object()};
  }
  // While the station's timer runs, nothing is thrown away.
  return slot_.timerScript[station_]->timing ? Move{} : press(*hub_.btnTrashes[station_]);
}

StationPlan::Move StationPlan::refill() const {
  const Corepowerup& powerups = *hub_.corePowerup;
  return press(powerups.fastAssistant ? *powerups.FastAssistantButtons[0] : *slot_.btnFullShelf[station_]);
}

bool StationPlan::cleaverWouldCut(int units) const {
  // A button acts when the finger lifts, on the tap's second frame.
  const double cut = hub_.game().time() + 2.0 / framesPerSecond + FruitWeight::cleaverDelay;
  // Two units need the marker within 18 of the centre, three need it more than 34 below, and one
  // more than 34 above. At -40 only the cut for three would succeed; at 25 none does, and the tap
  // waits.
  const float offCentre = CutMove::xAt(cut) - (CutMove::trackStart + CutMove::trackLength / 2);
  return units == 2 ? std::abs(offCentre) < 18 : (units == 3 ? -offCentre : offCentre) > 34;
}

}  // namespace kolvash
