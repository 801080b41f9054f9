/*
 * Reads the stored level of the listed items once and gives the built ones their picture.
 */
#include "progression/interior_check.h"

namespace kolvash {

Routine InteriorCheck::showBuiltItems() {
  co_await seconds(1);
  for (const auto& [picture, sprites] : interiorElemanForManage) {
    // Level 4 with three pictures takes the third; an empty list skips the item.
    const int level = std::min<int>(store().getInt(picture->object().name), std::ssize(sprites));
    if (level <= 0) continue;
    picture->sprite = sprites[level - 1];
    picture->object().show();
  }
}

}  // namespace kolvash
