/*
 * Checks prices against the stored balances and takes payment. `charge` and `pay` don't test the
 * balance themselves, so `affords` has to come first.
 */
#include "progression/purchase.h"

#include "progression/day_tasks.h"
#include "shell/keys.h"
#include "shell/ui_controller.h"

namespace kolvash {
namespace {

constexpr Price missingBalance{10, 4};
constexpr int gemsSpent = 21, coinsSpent = 28;

}  // namespace

bool affords(UIController& hub, Price price) {
  const bool coins = hub.store().getInt(keys::coin, missingBalance.coin) >= price.coin;
  // Coins are tested first, so a player short of both hears about coins.
  if (coins && hub.store().getInt(keys::gem, missingBalance.gem) >= price.gem) return true;
  hub.log(coins ? "gem not" : "coin not");
  hub.showNotEnough(coins ? Currency::Gem : Currency::Coin);
  return false;
}

void charge(UIController& hub, Price price) {
  hub.store().addInt(keys::coin, -price.coin, missingBalance.coin);
  hub.store().addInt(keys::gem, -price.gem, missingBalance.gem);
  hub.SetText();
}

void pay(UIController& hub, Price price) {
  charge(hub, price);
  raiseAchievement(hub.store(), gemsSpent, price.gem);
  raiseAchievement(hub.store(), coinsSpent, price.coin);
}

Routine autoDisable(Object* effect, float duration) {
  effect->show();
  co_await seconds(duration);
  // Not reached when the routine is stopped earlier, so whoever stops it has to hide the effect.
  effect->hide();
}

}  // namespace kolvash
