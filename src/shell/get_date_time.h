// The time source: the game server's time, or the device clock when the server can't tell it.
#pragma once

#include <functional>

#include "engine/component.h"
#include "platform/clock.h"

namespace kolvash {

class GetDateTime : public Component {
public:
  /// Calls back exactly once; at once when there is no network. The caller starts it on its own
  /// component, so that the callback can't outlive it.
  Routine IEGetDateTime(std::function<void(Moment)> callback);
};

}  // namespace kolvash
