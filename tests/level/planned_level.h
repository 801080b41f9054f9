// A real shop scene that plays a plan of the test's own, with every tutorial seen.
#pragma once

#include <gmock/gmock.h>

#include "drive/driver.h"
#include "level/customer_fruit.h"
#include "level/incom_manager_core.h"
#include "level/main_class_core.h"
#include "level/time_manager.h"
#include "shell/keys.h"

namespace kolvash {

class PlannedLevel : public testing::Test {
protected:
  static constexpr int hotdog = 4;

  PlannedLevel();

  /// A customer who comes at the second `at`; each line is a product and its value.
  static DataCustomers wants(int station, std::vector<OrdersData> lines, int at = 0) {
    return {station, std::move(lines), at};
  }
  /// Opens the level as the game has it.
  void enter(int level);
  /// Opens it with these customers, and with `patience`, `levelTime` and `starCoins`.
  void enter(int level, std::vector<DataCustomers> customers);

  void waitAtCounter(int station);
  /// Waits for the station's customer and books a package, as the machine does.
  void deliver(int station, int product, int value = 1);
  void waitForFinish(double maxSeconds = 400);
  int incomeOf(int station, int product);
  CustomerPrefab& street(int customer) { return *book->customerScriptMainTemp.at(customer); }
  CustomerPrefab& counter(int customer) { return *book->customerScriptInTemp.at(customer); }

  Driver d;
  float patience = 60;
  float levelTime = 200;
  std::array<int, 3> starCoins{1000, 2000, 3000};

  CoreControllerFruit* hub = nullptr;
  CustomerFruit* book = nullptr;

private:
  void findRules(Object& root);
};

}  // namespace kolvash
