/*
 * Opens a shop scene for a test and serves its customers. Both forms of enter store nowLevel
 * before the scene is built and end with new hub and book pointers, since the previous ones belong
 * to the scene being replaced.
 */
#include "planned_level.h"

#include "scenes/shop/shop_scene.h"
#include "shell/catalog.h"
#include "stations/fruit_preparation.h"
#include "support/tutorials.h"

namespace kolvash {

PlannedLevel::PlannedLevel() {
  markTutorialsSeen(d.store());
  d.store().setInt(keys::coin, 100);
}

void PlannedLevel::findRules(Object& root) {
  hub = root.getInChildren<CoreControllerFruit>();
  book = hub->customerFruit.get();
}

void PlannedLevel::enter(int level) {
  d.store().setInt(keys::nowLevel, level);
  d.load(d.game().service<Catalog>().shopOfLevel(level).scene.name);
  findRules(d.game().sceneRoot());
}

void PlannedLevel::enter(int level, std::vector<DataCustomers> customers) {
  const ShopInfo& shop = d.game().service<Catalog>().shopOfLevel(level);
  d.store().setInt(keys::nowLevel, level);
  // With 2 stored, no customer is held back from the plan.
  d.store().setInt(shop.strAddCustomer, 2);
  d.open([&](Object& root) {
    buildShopScene(root, shop.index);
    findRules(root);
    // These values replace what buildShopScene set up, so they have to come after it and after
    // findRules, which supplies book and hub.
    book->dataCustomers = customers;
    book->timeToWaitLevel = patience;
    hub->timeRef->lvlTime = levelTime;
    for (int star = 0; star < 3; ++star) hub->incomeRef->stars[star].coinNeeded = starCoins[star];
  });
}

void PlannedLevel::waitAtCounter(int station) {
  d.waitUntil([&] { return book->canServe(station); }, 60);
}

void PlannedLevel::deliver(int station, int product, int value) {
  waitAtCounter(station);
  book->checkOrderDeliver(station, product, value);
  // A partly filled order is not credited, so the customer goes on waiting for the other lines.
  if (book->allDeliverOrder()) book->creditCustomer(station);
}

void PlannedLevel::waitForFinish(double maxSeconds) {
  d.waitUntil([&] { return hub->mainRef->isFinishGame; }, maxSeconds);
}

int PlannedLevel::incomeOf(int station, int product) {
  return hub->fruitPreparation->income(station, product);
}

}  // namespace kolvash
