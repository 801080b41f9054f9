// The achievements: their recount, their badge and their panel.
#pragma once

#include "progression/achivment_prefab.h"

namespace kolvash {

class AchivmentManager : public Component {
public:
  Ref<UIController> uiController;
  std::vector<Achivment> achivments;
  GoalList list;
  Ref<Object> lblNew;

  /// Recounts the stars, asks how long the game has been running and refreshes the badge.
  void CheckAchivments();
  void checkStatus();
  /// Fills the rows; the button that calls it shows the panel.
  void OpenPanel();

protected:
  void start() override;
};

}  // namespace kolvash
