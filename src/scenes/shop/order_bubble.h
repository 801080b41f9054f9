// Draws a customer's order, as large as its bubble allows.
#pragma once

#include <vector>

#include "level/customer_prefab.h"
#include "scenes/shop/bubble_layouts.h"
#include "shell/level_table.h"

namespace kolvash {

/// Fills an area of `room` around `parent` with the order, at the products' present upgrade levels.
OrderPrefabs createOrder(Object& parent, Vec2 room, BubbleView view, const StationInfo& station,
                         const std::vector<OrdersData>& orders);

}  // namespace kolvash
