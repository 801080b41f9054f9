// Saves of a player who needs no more teaching.
#pragma once

#include "platform/store.h"
#include "shell/keys.h"

namespace kolvash {

/// No help opens in any scene after this, and neither do the prompts for a friend's code and a rating.
inline void markTutorialsSeen(Store& store) {
  using namespace keys;
  for (const Key seen : {isSeenCoreHelpHyper1, isSeenCoreHelpHyper2, isSeenCoreHelpMive, isSeenCoreHelpBotiq,
                         isSeenCoreHelpShokolat, isSeenCoreHelpShagerdSari, isSeenCoreHelpTahvilAuto,
                         isSeenCoreHelpAnam2X, isSeenCleanHelp, isSeenFullShelfHelp, isSeenTrashHelp,
                         helpPowerUps, helpAbnabat, cancelInvite, comment}) {
    store.setInt(seen, 1);
  }
  for (const Key steps : {helpShagerdSari, helpTahvilAuto, helpAnam2X}) store.setInt(steps, 4);
  store.setInt(help, 10);
}

}  // namespace kolvash
