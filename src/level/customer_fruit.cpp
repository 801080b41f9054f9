// Sets up a level's customers and their queues.
#include "level/customer_fruit.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/game.h"
#include "engine/label.h"
#include "engine/unicode.h"
#include "progression/day_tasks.h"
#include "tutorial/core_mive_help.h"

namespace kolvash {

void CustomerFruit::start() {
  dailyAchiv = missionDay(store());
  countDayTask(store(), dailyAchiv, DayEvent::LevelStart);

  // The plan's last two customers come only to a shop whose interior draws them in.
  const int extra = store().getInt(hub->strAddCustomer);
  // A value of 0 drops two customers, 1 drops one, and anything else none: a plan of 10 with value
  // 1 brings 9.
  const int missing = extra == 0 || extra == 1 ? 2 - extra : 0;
  countCustomers = stillToCome_ = static_cast<int>(dataCustomers.size()) - missing;
  logError(fmt::format("{}>count: {}", level, countCustomers));
  hub->txtCountCustomer->setText(amount(stillToCome_));
  game().instantiate([this] { createCustomers(); });

  // A negative bonus is ignored. The sum must stand before tipTime is halved from it: 60 + 10
  // gives 70 and 35.
  timeToWaitLevel += std::max(0, store().getInt(hub->strAddTime));
  tipTime = timeToWaitLevel / 2;
  come();
}

void CustomerFruit::createCustomers() {
  // ieExit holds a reference into this vector across its waits, so it must not be resized once
  // customers are on their way.
  visits_.resize(countCustomers);
  for (int customer = 0; customer < countCustomers; ++customer) {
    const DataCustomers& data = dataCustomers[customer];
    const int character = drawCharacter();
    customerScriptInTemp.push_back(&customerInPrefab(customer, data, character));
    customerScriptMainTemp.push_back(&customerMainPrefab(customer, data, character));
    for (CustomerPrefab* view : {customerScriptInTemp.back(), customerScriptMainTemp.back()}) {
      view->numberOfCharacter = character;
      view->object().hide();
    }
    customerScriptInTemp.back()->skeleton->play("adi");
    // The plan's order becomes the queue's order, and comeMain waits for each arrival time in
    // turn, so a late customer holds back those queued behind.
    indexCustomer[data.orderType].push_back(customer);
  }
}

int CustomerFruit::drawCharacter() {
  // Starts a new round once all twelve are drawn; without it the loop below would never end.
  if (std::ranges::count(enableCharcterArray, false) == 0) enableCharcterArray = {};
  int character = 0;
  do {
    // The remainder is the character: 1003 % 12 = 7.
    character = game().random().range(1000, 5000) % countCharachter;
  } while (enableCharcterArray[character]);
  enableCharcterArray[character] = true;
  return character;
}

void CustomerFruit::come() {
  // During an introduction the flag stays unset, so a later call can still start the arrivals;
  // after that, further calls do nothing.
  if (hub->coreMiveHelp->inIntroduction() || std::exchange(arrivalsRunning_, true)) return;
  logError("Customer Auto Run Called");
  for (const int station : {0, 1}) startRoutine(comeMain(station));
}

void CustomerFruit::manageCustomerIn(int station) {
  if (station == 0 && countCustomerIn[0] > 0 && !visits_[currentCustomer(0)].atCounter) {
    logError(fmt::format("Current Customer : {}", currentCustomerIn[0]));
    logError("Reset Customer Fruite");
  }
  for (const int customer : indexCustomer[station]) {
    CustomerPrefab& view = *customerScriptInTemp[customer];
    // A leaving customer keeps atCounter until the exit ends, so the status has to be asked too.
    const bool present = visits_[customer].atCounter && view.status != CustomerPrefab::Status::Leaving;
    view.object().setShown(present);
    if (present) view.animCustomer->play("idleCustomerInMarket");
  }
}

void CustomerFruit::exitWhenLevelDone() {
  log("exit when level Done in tabe kamel nashode ast");
  panelMain->hide();
  // Nobody arrives, grumbles or calls up a help behind the finish panel.
  stopAllRoutines();
}

}  // namespace kolvash
