// Paints a page of the map: its ground, its winding road and the town around it.
#pragma once

#include <vector>

#include "engine/data.h"
#include "engine/object.h"

namespace kolvash {

/// A pair of numbers.
Vec2 pointOf(const DataNode& node);

/// `layout` is a page of map.json. The scenery keeps clear of the road and of the page's shops.
void paintMapPage(Object& page, const DataNode& layout);

}  // namespace kolvash
