/*
 * Gives station parts their shared lookups, through the preparation they refer to.
 */
#include "stations/station_part.h"

#include "level/audio_manager.h"
#include "stations/fruit_preparation.h"

namespace kolvash {

const StationInfo& StationPart::info() const { return fruitPreparation.itemContent[indexStore]; }

CoreControllerFruit& StationPart::hub() const { return fruitPreparation.coreController; }

// Without a station argument this is station 0's source, not the part's own.
AudioSource& StationPart::tool(Tool which, int station) const {
  return hub().audioManager[station]->tool(which);
}

void StationPart::redraw() const { fruitPreparation.changed[indexStore].raise(); }

}  // namespace kolvash
