// Everything that the game asks of a device, gathered for one game.
#pragma once

#include <memory>
#include <string>

#include "platform/analytics.h"
#include "platform/clock.h"
#include "platform/display.h"
#include "platform/network.h"
#include "platform/notifier.h"
#include "platform/other_apps.h"
#include "platform/push.h"
#include "platform/saves.h"
#include "platform/speaker.h"

namespace kolvash {

struct Platform {
  /// What the build baked: `art/`, `sound/`, `fonts/` and `data/`.
  std::string assetDir;
  /// The player's folder, where the saves and logs live.
  std::string dataDir;
  /// For files that may be lost at any time. It need not exist yet.
  std::string cacheDir;
  /// The same at every start, also after a reinstall.
  std::string deviceId;

  std::unique_ptr<Saves> saves;
  std::unique_ptr<Clock> clock;
  std::unique_ptr<Network> network;
  std::unique_ptr<Analytics> analytics;
  std::unique_ptr<Notifier> notifier;
  std::unique_ptr<Display> display;
  std::unique_ptr<Speaker> speaker;
  std::unique_ptr<OtherApps> otherApps;
  std::unique_ptr<PushService> push = std::make_unique<LocalPushService>();
};

}  // namespace kolvash
