// The two views of a customer: on the street and at the counter.
#pragma once

#include "level/core_controller_fruit.h"
#include "shell/catalog.h"

namespace kolvash {

/// Gives the hub's customer book the means to build its views.
void wireCustomerViews(CoreControllerFruit& hub, const ShopInfo& shop);

}  // namespace kolvash
