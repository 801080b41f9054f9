// The assistant's figures and buttons, and the buttons of the power-ups.
#pragma once

#include "scenes/stations/stations.h"

namespace kolvash::stations {

void addAssistant(CoreControllerFruit& hub, Object& root, const FrontPlaces& front);
void addPowerups(CoreControllerFruit& hub, Object& root);

}  // namespace kolvash::stations
