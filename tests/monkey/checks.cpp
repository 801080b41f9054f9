// What must hold after any step.
#include <fmt/core.h>

#include "level/customer_fruit.h"
#include "level/incom_manager_core.h"
#include "level/main_class_core.h"
#include "monkey/monkey.h"
#include "online/progress_keys.h"
#include "progression/powerup_table.h"
#include "shell/go_to_scene.h"

namespace kolvash::monkey {

// Zero is allowed. The first negative count ends the check with its key and value.
void Monkey::checkStocks() {
  const auto check = [this](keys::Key key) {
    if (const int value = driver_.store().getInt(key); value < 0) {
      throw std::runtime_error(fmt::format("{} is {}", key, value));
    }
  };
  for (const keys::Key key : {keys::coin, keys::gem, keys::life}) check(key);
  for (const Powerup& powerup : powerups::all) check(powerup.strPlayerPrefsName);
}

// Whatever play has stored, the player's own cloud record must be restorable.
void Monkey::checkRecord() {
  // Reads back what the same lists have just produced from the store, so a value that play can
  // store but read refuses is found at once. `refused` tells where.
  if (!recordIsPlayed) return;
  const SnapshotKeys lists = progressKeys(driver_.game());
  std::string refused;
  if (!lists.read(lists.GetData(driver_.store()), &refused)) {
    throw std::runtime_error(fmt::format("the cloud record is refused at {}", refused));
  }
}

// The counts are held against the orders themselves: a customer is served when no line is open.
void Monkey::checkCustomers() {
  if (!level_) return;
  const CustomerFruit& book = *level_->customerFruit;
  int supplied = 0, gone = 0;
  for (int customer = 0; customer < book.countCustomers; ++customer) {
    // A customer with no order lines counts as supplied, since all_of is true for an empty list.
    supplied += std::ranges::all_of(book.dataCustomers[customer].orders, &OrdersData::deliver);
    gone += book.customerScriptMainTemp[customer]->status == CustomerPrefab::Status::Leaving;
  }
  const int arrived = book.countCustomer + gone;
  const int counted = book.countCustomerDone + book.countCustomersUnSatisfied;
  // Served customers must match exactly, but lost ones may be counted while still in the shop.
  // With 3 inside and 4 gone, 7 have arrived, and served plus lost may be anything from 4 to 7.
  if (book.countCustomerDone != supplied || counted < gone || counted > arrived || book.countCustomer < 0 ||
      arrived > book.countCustomers || level_->incomeRef->totalIncome < 0) {
    throw std::runtime_error(fmt::format(
        "of {} customers {} are in the shop, {} have left and {} have their goods, but the book has {} "
        "served, {} lost and {} coins",
        book.countCustomers, book.countCustomer, gone, supplied, book.countCustomerDone,
        book.countCustomersUnSatisfied, level_->incomeRef->totalIncome));
  }
}

void Monkey::checkTime() {
  const bool paused = pausePanel_ && pausePanel_->shown();
  const float scale = driver_.game().timeScale;
  if (scale == 1 && !paused) return;
  // Time may stand still only under a panel that stops it. A scale other than 0 or 1 passes none
  // of these checks and is reported.
  if (scale == 0 &&
      (paused || driver_.visible("panelAd") || (level_ && driver_.visible("panelAddPowerup")))) {
    return;
  }
  // The pause panel stays up behind the loading screen.
  if (scale == 1 && level_->gotoSence->objScenePanel->shown()) return;
  throw std::runtime_error(paused ? "time runs in the pause" : "time is left stopped");
}

}  // namespace kolvash::monkey
