// What the shelves, desk, movers and machine of one station have in common.
#pragma once

#include "engine/object.h"
#include "level/core_controller_fruit.h"
#include "shell/catalog.h"

namespace kolvash {

class AudioSource;
enum class Tool;

/// It lives on an object that stays live, so that its work goes on while the station's view is closed.
class StationPart : public Component {
public:
  StationPart(FruitPreparation& preparation, int station)
      : fruitPreparation(preparation), indexStore(station) {}

  FruitPreparation& fruitPreparation;
  const int indexStore;

  const StationInfo& info() const;
  StationKind kind() const { return info().kind; }

protected:
  CoreControllerFruit& hub() const;
  CoreMiveHelp& help() const { return *hub().coreMiveHelp; }
  AudioSource& tool(Tool which, int station = 0) const;
  void redraw() const;
};

}  // namespace kolvash
