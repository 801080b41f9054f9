// Puts the fruit shop's built interior items on show, a second after its level has opened.
#pragma once

#include <vector>

#include "engine/image.h"

namespace kolvash {

struct InteriorElemanForManage {
  /// Its object's name is the key of the item's level.
  Ref<Image> sprInterior;
  /// By level − 1.
  std::vector<const Sprite*> sprsLevels;
};

class InteriorCheck : public Component {
public:
  /// An item that is not built stays as the scene has it: hidden, or in its shabby first form.
  std::vector<InteriorElemanForManage> interiorElemanForManage;

protected:
  void start() override { startRoutine(showBuiltItems()); }

private:
  Routine showBuiltItems();
};

}  // namespace kolvash
