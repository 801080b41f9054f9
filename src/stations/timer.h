// The clock that counts a machine's working time down.
#pragma once

#include "engine/animator.h"

namespace kolvash {

class Timer : public Component {
public:
  Ref<Object> timer;
  Ref<Object> clockHand;
  /// Plays "open" and "close".
  Ref<Animator> animTimer;
  /// It stays set until the clock has closed, a moment after its last tick.
  bool timing = false;

  /// Starts afresh, also while it is still closing.
  void run(int timeDastgah);
  void stop();

private:
  Routine ieChorno(int timeDastgah);
};

}  // namespace kolvash
