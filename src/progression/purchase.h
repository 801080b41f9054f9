// What upgrades and interior items share when they are bought: the refusal, the payment and the effect.
#pragma once

#include "engine/object.h"
#include "shell/catalog.h"

namespace kolvash {

class UIController;

/// When it is false the player has been told what is short, coins before gems.
bool affords(UIController& hub, Price price);
/// Takes the price from the balances and refreshes the counters.
void charge(UIController& hub, Price price);
/// Charges the price and counts it for the achievements of spending.
void pay(UIController& hub, Price price);

/// Shows an object for a while.
Routine autoDisable(Object* effect, float duration);

}  // namespace kolvash
