/*
 * Picks at most one help when the upgrade screen starts, from the saved step and the level about
 * to be played, and hands it to HelpScript as a list of steps. The overlay's buttons come back
 * through nextStepHelp(), which advances the script. The first two helps go on counting in the key
 * that the map's help leaves at 4, so the numbers they write decide what start() plays on a later
 * visit.
 */
#include "tutorial/upgrade_help.h"

#include "progression/product_eleman.h"
#include "progression/product_manager.h"
#include "tutorial/tavrek_scripts.h"

namespace kolvash {

void UpgradeHelp::start() {
  const int reached = store().getInt(keys::help);
  const int level = store().getInt(keys::nowLevel);
  log("Step : " + std::to_string(reached));
  // The first entry writes 4, 5 and then 6, so one left at 5 begins again from its first step,
  // whatever the level.
  if (reached <= 5) {
    play(helpFirstEntry());
  } else if (level == 2 && reached <= 9) {
    play(helpFirstUpgrade());
  } else if (level == 5 && store().getInt(keys::helpAbnabat) == 0) {
    play(helpAbnabat());
  }
}

// The lock goes up here and not in openAt(), since the scripts wait before they open the overlay,
// two of them for 1.05 seconds.
void UpgradeHelp::stepBegins() { panelLock->show(); }

void UpgradeHelp::scriptEnded() {
  panelHelp->hide();
  panelLock->hide();
}

HelpScript::Cue UpgradeHelp::openAt(Vec2 at) {
  return act([this, at] {
    tavrekScripts->object().show().position = at;
    panelHelp->show();
  });
}

// Without a speed the mover keeps its last one. At the default 300 a second, the 36 units from
// -164 to -200 take 0.12 seconds.
HelpScript::Cue UpgradeHelp::walkTo(Vec2 to, std::optional<float> speed) {
  return act([this, to, speed] {
    if (speed) tavrekScripts->speed = *speed;
    tavrekScripts->dest = to;
    tavrekScripts->move = true;
  });
}

// clang-format off
HelpScript::Script UpgradeHelp::helpFirstEntry() {
  return {"step : ", 4, {
    {write(keys::help, 4), wait(1.05f), openAt({394, -164}), turnTo(step4), wait(0.3f), offer(btnNext),
     send("helpMarket1:StartGame:step4", 1)},
    {turnTo(step5), walkTo({394, -200}), wait(0.2f), offer(btnPlay), write(keys::help, 5),
     send("helpMarket1:StartGame:step5", 1)},
    {write(keys::help, 6), send("helpMarket1:StartGame:step6", 1)},
  }};
}

HelpScript::Script UpgradeHelp::helpFirstUpgrade() {
  ProductEleman& chips = *productManager->productEleman[1];
  // Settled when the script is built, as it picks both the last page and its button: with nothing
  // left to buy, a tap anywhere goes on.
  const bool bought = chips.level() == topUpgradeLevel;
  const Cue selectChips = act([this, &chips] {
    productManager->BtnCategroy(0);
    chips.Select();
  });
  return {"step : ", 6, {
    {write(keys::help, 6), wait(1.05f), openAt({394, -286}), turnTo(step6), wait(0.3f), offer(btnHelp),
     send("helpMarket1:Upgrade:step1", 1)},
    {walkTo({488, -89}), turnTo(step7), wait(0.1f), offer(btnHelp), write(keys::help, 7),
     send("helpMarket1:Upgrade:step2", 1)},
    {selectChips, turnTo(step8), wait(0.2f), offer(btnHelp), write(keys::help, 8),
     send("helpMarket1:Upgrade:step3")},
    {walkTo({-10, -288}, 500), turnTo(bought ? step9Bought : step9), wait(0.1f),
     offer(bought ? btnHelp : btnUpgradeChips), write(keys::help, 9), send("helpMarket1:Upgrade:step4")},
    {write(keys::help, 10), send("helpMarket1:Upgrade:step5")},
  }};
}

// The key is written in the last step alone, so a help left halfway starts over at level 5.
HelpScript::Script UpgradeHelp::helpAbnabat() {
  return {"helpAbnabat : ", 2, {
    {note("helpAbnabat : 1"), wait(0.05f), openAt({-236, 30}), turnTo(stepHelpAbnabat[0]), show(abnabatButton),
     offer(btnHelp), send("helpMarket1:Abnabat:step1")},
    {turnTo(stepHelpAbnabat[1]), wait(0.3f), offer(btnHelp), send("helpMarket1:Abnabat:step2")},
    {turnTo(stepHelpAbnabat[2]), wait(0.1f), offer(btnHelp), send("helpMarket1:Abnabat:step3")},
    {write(keys::helpAbnabat), send("helpMarket1:Abnabat:step4")},
  }, "nextStepAbnabat"};
}
// clang-format on

}  // namespace kolvash
