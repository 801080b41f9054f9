// The tutorials of the upgrade screen: the way into the first level, the first upgrade and the sweets.
#pragma once

#include "tutorial/help_script.h"

namespace kolvash {

class ProductManager;
class TavrekScripts;

class UpgradeHelp : public HelpScript {
public:
  Ref<ProductManager> productManager;

  Ref<Object> panelHelp;
  /// Up from a help's first moment, so that a quick player is still on the screen that its pages speak of.
  Ref<Object> panelLock;
  /// A tap anywhere goes on.
  Ref<Object> btnHelp;
  /// The guide's mover, on the guide.
  Ref<TavrekScripts> tavrekScripts;

  Ref<Object> step4, step5, step6, step7, step8, step9;
  /// In place of the last, for a player who has already bought all the upgrades of the chips.
  Ref<Object> step9Bought;
  std::vector<Object*> stepHelpAbnabat;
  /// Copies of the screen's buttons; all but the last have a hand on them.
  Ref<Object> btnNext, btnPlay, btnUpgradeChips, abnabatButton;

  /// The handler of all the overlay's buttons.
  void nextStepHelp() { advance(); }

protected:
  void start() override;
  void stepBegins() override;
  void scriptEnded() override;

private:
  Script helpFirstEntry();
  Script helpFirstUpgrade();
  Script helpAbnabat();

  /// Shows the overlay with the guide at a place.
  Cue openAt(Vec2 at);
  Cue walkTo(Vec2 to, std::optional<float> speed = {});
};

}  // namespace kolvash
