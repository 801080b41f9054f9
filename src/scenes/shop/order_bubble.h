// Draws a customer's order, as large as its bubble allows.
#pragma once

#include <vector>

#include "engine/object.h"
#include "shell/catalog.h"
#include "shell/level_table.h"

namespace kolvash {

enum class BubbleView { Street, Counter };

/// Fills an area of `room` around `parent` with the order, at the products' present upgrade levels, and
/// returns the object of each line.
std::vector<Object*> createOrder(Object& parent, Vec2 room, BubbleView view, const StationInfo& station,
                                 const std::vector<OrdersData>& orders);

}  // namespace kolvash
