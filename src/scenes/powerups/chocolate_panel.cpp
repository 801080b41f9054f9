#include "scenes/powerups/chocolate_panel.h"

#include "level/main_class_core.h"
#include "scenes/kit/panel.h"
#include "scenes/powerups/powerups.h"
#include "stations/core_powerup.h"

namespace kolvash {

void buildChocolatePanel(CoreControllerFruit& hub, Object& root) {
  // It has no buttons of its own, so it never clears the choice that the level is about to spend.
  PowerupEngine& engine =
      addPowerupEngine(root.addChild("PowerupEngine"), root, "panelAddPowerup", layers::LevelPanel);
  engine.isCore = true;
  kit::Panel& panel = *engine.panelAddPowerup->get<kit::Panel>();
  const auto close = [&hub, &panel] {
    hub.mainRef->ClosePanelMenu();
    hub.mainRef->closePanelanim(*panel.animator);
    hub.mainRef->closePanel(panel.object());
  };
  panel.closeButton->onClick = close;
  engine.afterPurchase = [&hub, close] {
    for (const auto& button : hub.corePowerup->shokolatPowerup) button->initilize();
    close();
  };
  for (const auto& button : hub.corePowerup->shokolatPowerup) {
    button->objBtnAdd->onClick = [&hub, &engine, &panel] {
      hub.mainRef->openPanel(panel.object());
      engine.openPanel(powerups::chocolateIndex);
    };
  }
}

}  // namespace kolvash
