// What happens once at every launch: first-run values, the day check, the migration of older saves.
#pragma once

#include "engine/component.h"
#include "platform/clock.h"

namespace kolvash {

class GoToScene;

/// When the game was last launched, in its own real seconds, which no change of the device clock moves.
struct LaunchTime {
  double seconds = 0;
};

class Splash : public Component {
public:
  Ref<GoToScene> go;

protected:
  void start() override;

private:
  void checkDay(Moment now);
  void SetLevelOld();
};

}  // namespace kolvash
