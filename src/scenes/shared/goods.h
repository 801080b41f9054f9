// The names of the pictures of products, machines and crates.
#pragma once

#include <string>
#include <string_view>

#include "shell/catalog.h"

namespace kolvash {

/// A form of an item at an upgrade level; a garment also has a colour. Every item has the form "whole".
std::string goodsSprite(const Upgradable& item, std::string_view form, int level, int colour = 0);

}  // namespace kolvash
