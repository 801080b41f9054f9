/*
 * Builds picture paths: "shirt", "whole", level 2 gives goods/shirt/whole/2, and colour 3 makes it
 * goods/shirt/3/whole/2.
 */
#include "scenes/shared/goods.h"

#include <fmt/core.h>

namespace kolvash {

std::string goodsSprite(const Upgradable& item, std::string_view form, int level, int colour) {
  return colour > 0 ? fmt::format("goods/{}/{}/{}/{}", item.name, colour, form, level)
                    : fmt::format("goods/{}/{}/{}", item.name, form, level);
}

}  // namespace kolvash
