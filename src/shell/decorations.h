// The main scene's lights, its weather of the day and its rolling credits.
#pragma once

#include <vector>

#include "engine/scroll_view.h"

namespace kolvash {

/// Lights one of each quarter of its lights, by chance.
class HomeLights : public Component {
public:
  /// At least one.
  std::vector<Object*> lightsObjects;

protected:
  void start() override;
};

class Wheather : public Component {
public:
  /// At least one, all hidden.
  std::vector<Object*> wheatherObjects;

protected:
  void start() override;
};

class AutoScrollCreator : public Component {
public:
  Ref<ScrollView> scrPanelCreator;

  void openPanelCreator();
  void closePanelCreator() { lastAutoScroll.stop(); }

private:
  Routine autoScroll();

  RoutineHandle lastAutoScroll;
};

}  // namespace kolvash
