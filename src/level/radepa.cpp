/*
 * Puts footprints into twelve fixed slots and lets a mop take them away again. `activeRadepa`
 * claims a free slot through `place`, which marks it in `status_`. The two mopping routines change
 * just the pictures as they pass, and `emptyFloor` frees the slots at the end, so a slot already
 * wiped isn't claimed again during the mop.
 */
#include "level/radepa.h"

namespace kolvash {

Routine Radepa::activeRadepa(int sex, Ranges ranges, float delay) {
  co_await seconds(delay);
  ++countRadepa;
  // The wider range is tried when the place's own slots are full; if that is full too, just the
  // count grows.
  if (!place(sex, ranges.begin, ranges.end)) place(sex, ranges.beginTotal, ranges.endTotal);
}

bool Radepa::place(int sex, int begin, int end) {
  for (int slot = begin; slot < end; ++slot) {
    if (status_[slot]) continue;
    status_[slot] = true;
    radepa[slot]->color = clrFull;
    radepa[slot]->sprite = sprRadepa[sex];
    radepa[slot]->object().show();
    return true;
  }
  return false;
}

Routine Radepa::clean(std::vector<float> stepTime, float nesbat) {
  co_await seconds((stepTime[0] + stepTime[1]) / nesbat);
  for (int slot = 6; slot < slotCount; ++slot) {
    radepa[slot]->color = clrShadow;
    co_await seconds(stepTime[2] / (6 * nesbat));
  }
  co_await seconds(stepTime[3] / nesbat);
  for (int slot = slotCount - 1; slot >= 0; --slot) {
    if (slot >= 6) {
      radepa[slot]->object().hide();
    } else {
      radepa[slot]->color = clrShadow;
    }
    co_await seconds(stepTime[4] / (12 * nesbat));
  }
  co_await seconds(stepTime[5] / nesbat);
  for (int slot = 0; slot < 6; ++slot) {
    radepa[slot]->object().hide();
    co_await seconds(stepTime[6] / (6 * nesbat));
  }
  emptyFloor();
}

// One pass darkens all the slots and one hides them backwards, with the wait before each change.
Routine Radepa::cleanHyper(std::vector<float> stepTime, float nesbat) {
  co_await seconds(stepTime[0] + stepTime[1]);
  for (int slot = 0; slot < slotCount; ++slot) {
    co_await seconds((stepTime[2] - 0.5f) / (12 * nesbat));
    radepa[slot]->color = clrShadow;
  }
  co_await seconds(stepTime[3] + stepTime[4]);
  for (int slot = slotCount - 1; slot >= 0; --slot) {
    co_await seconds((stepTime[5] - 0.5f) / (12 * nesbat));
    radepa[slot]->object().hide();
  }
  emptyFloor();
}

// Also removes footprints that were left while the mop was under way.
void Radepa::emptyFloor() {
  countRadepa = 0;
  status_ = {};
  for (const auto& slot : radepa) slot->object().hide();
}

}  // namespace kolvash
