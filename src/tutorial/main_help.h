// The tutorials of the level map: the first visit, three power-ups' first levels and the power-up overview.
#pragma once

#include <array>

#include "tutorial/help_script.h"

namespace kolvash {

class LevelController;

class MainHelp : public HelpScript {
public:
  /// The pages of one power-up's help, and the copy of its button with a hand on it.
  struct PowerUpHelp {
    std::vector<Object*> pages;
    Ref<Object> button;
  };

  Ref<LevelController> levelController;
  /// Where the map lies when it shows the first level.
  Vec2 firstLevelView;

  /// The overlay, which locks the scene.
  Ref<Object> panelHelp;
  /// A tap anywhere goes on.
  Ref<Object> btnHelp;
  /// The guide.
  Ref<Object> tavrek;

  std::vector<Object*> stepHelpFirst;
  /// Copies of the first level's button and of the start button, each with a hand on it.
  Ref<Object> btnLevel1Help, btnStartLevel;
  PowerUpHelp shagerdSari, tahvilAuto, anam2X;

  Ref<Object> powerUPHelpPanel;
  Ref<Object> skipPowerUpPanelButton;
  /// In the order in which the power-ups open.
  std::array<Ref<Object>, 4> powerUpBoxesHelp;

  /// Opens the help that is due over a level's panel, if any.
  void levelChosen();
  /// The handler of all the overlay's buttons.
  void nextStep() { advance(); }
  /// A development tool. A text that is no whole number changes nothing; a level beyond the first or the
  /// button after the last is brought to it.
  void SetMaxLevel(const std::string& text);

protected:
  void onEnable() override;
  void onDisable() override;
  void scriptEnded() override;

private:
  Script showHelp();
  Script showHelpShagerdSari();
  Script showHelpTahvilAuto();
  Script showHelpAnam2X();
  std::vector<Step> powerUpSteps(const PowerUpHelp& help, const std::string& name, keys::Key key);
  Script ShowPowerUpsHelp(int level);
};

}  // namespace kolvash
