/*
 * Each run cancels the one before, then turns the hand once a second.
 */
#include "stations/timer.h"

namespace kolvash {

void Timer::run(int timeDastgah) {
  stop();
  startRoutine(ieChorno(timeDastgah));
}

void Timer::stop() {
  stopAllRoutines();
  timer->hide();
  clockHand->rotation = 0;
  timing = false;
}

Routine Timer::ieChorno(int timeDastgah) {
  timer->show();
  animTimer->play("open");
  timing = true;
  for (int tick = 1; tick <= timeDastgah; ++tick) {
    co_await seconds(1);
    // With 4 seconds the hand goes to 270, 180, 90 and 0.
    clockHand->rotation = 360 - 360.f * tick / timeDastgah;
  }
  co_await seconds(0.1);
  animTimer->play("close");
  co_await seconds(0.1);
  timer->hide();
  timing = false;
}

}  // namespace kolvash
