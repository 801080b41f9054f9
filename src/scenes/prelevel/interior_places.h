// Where the interior items stand in their shops, on the interior screen and in a level alike.
#pragma once

#include "progression/interior_item.h"

namespace kolvash {

/// The item's picture at its place in `front`, under its own name. Only an item that has a shabby first
/// form has a sprite yet.
Image& addInteriorPicture(Object& front, const InteriorInfo& item);
/// The component of the item's kind, with its pictures.
InteriorItem& addInteriorItem(Object& object, const InteriorInfo& info, const ShopInfo& shop);

/// Shows what has been built in a level's shop front.
void buildInteriorInShop(Object& front, const ShopInfo& shop);

}  // namespace kolvash
