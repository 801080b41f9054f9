#include "level/time_manager.h"

#include "level/main_class_core.h"
#include "shell/keys.h"
#include "tutorial/core_mive_help.h"

namespace kolvash {

void TimeManager::start() {
  timeOfEachLvl = store().getInt(hub->strAddCustomer) == 2 ? lvlTime : lvlTimeWithout2AddedCustomer;
  const bool newcomer =
      store().getInt(keys::maxLevel, 1) <= 3 && store().getInt(keys::isSeenCoreHelpHyper1) != 1;
  // These two introductions start the clock when they end. Nothing would in any other level.
  if (newcomer && (hub->coreMiveHelp->inLvl1() || hub->coreMiveHelp->inLvl3())) return;
  run(timeOfEachLvl, 0);
}

void TimeManager::run(float secondsLeft, float elapsed) {
  lvlTimeToPass = elapsed;
  lastGameChorno = startRoutine(GameChorno(secondsLeft));
  lastTimePassChorno = startRoutine(timePassChorno());
}

std::optional<float> TimeManager::heldAfter() const {
  const CoreMiveHelp& help = *hub->coreMiveHelp;
  // The fruit shop's introduction is marked as seen when its last page opens; that page waits for a tap too.
  if (help.inLvl41() || (hub->inFruitShop() && help.introducing())) return 25;
  if (help.inLvl1()) return 16;
  if (help.inLvl3()) return 3;
  if (help.inLvl61()) return 17;
  return std::nullopt;
}

Routine TimeManager::GameChorno(float deltaTimeSpend) {
  lastGameChorno.stop();
  for (float left = deltaTimeSpend; left > 0; left -= 1) {
    if (const auto held = heldAfter(); held && left < timeOfEachLvl - *held) {
      left = timeOfEachLvl - *held;
    } else {
      // The hand runs a second ahead, so that it stands a full turn round when the time is up. It shows the
      // share of the level that is gone, also for a countdown that an introduction started part way in.
      imgClockHand->rotation = -360 * std::min(1.f, (timeOfEachLvl - left + 1) / timeOfEachLvl);
    }
    co_await seconds(1);
  }
  co_await seconds(0.2);
  imgClockHand->rotation = 0;
  hub->mainRef->finishGame();
}

Routine TimeManager::timePassChorno() {
  lastTimePassChorno.stop();
  while (lvlTimeToPass <= timeOfEachLvl) {
    timePassed = lvlTimeToPass;
    co_await seconds(1);
    lvlTimeToPass += 1;
  }
}

}  // namespace kolvash
