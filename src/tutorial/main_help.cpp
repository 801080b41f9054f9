#include "tutorial/main_help.h"

#include <algorithm>

#include "platform/numbers.h"
#include "progression/powerup_table.h"
#include "shell/catalog.h"
#include "shell/level_controller.h"

namespace kolvash {
namespace {

/// What a map help's key holds once it has been seen to its end.
constexpr int finished = 4;
constexpr int overviewFromLevel = 6;

}  // namespace

void MainHelp::onEnable() {
  if (store().getInt(keys::help) >= finished) return;
  // It leads a new player to the first level. A save that has been there, such as one mended from its
  // copy with the help's own key lost, is past it.
  const bool firstLevelPlayed = store().getInt(keys::maxLevel, 1) > 1 ||
                                store().getInt(keys::starsLevel(1)) > 0 ||
                                store().getInt(keys::isSeenCoreHelpHyper1) != 0;
  if (firstLevelPlayed) return store().setInt(keys::help, finished);
  play(showHelp());
}

void MainHelp::onDisable() {
  abandon();
  scriptEnded();
}

void MainHelp::scriptEnded() {
  panelHelp->hide();
  tavrek->hide();
}

void MainHelp::levelChosen() {
  const int maxLevel = store().getInt(keys::maxLevel);
  const auto due = [&](const Powerup& powerup, keys::Key key) {
    return maxLevel == powerup.levelUnlock && store().getInt(key) < finished;
  };
  if (store().getInt(keys::helpPowerUps) == 0 && maxLevel >= overviewFromLevel) {
    play(ShowPowerUpsHelp(maxLevel));
  } else if (due(powerups::fastAssistant, keys::helpShagerdSari)) {
    play(showHelpShagerdSari());
  } else if (due(powerups::autoDeliver, keys::helpTahvilAuto)) {
    play(showHelpTahvilAuto());
  } else if (due(powerups::doubleTip, keys::helpAnam2X)) {
    play(showHelpAnam2X());
  } else {
    store().setInt(keys::helpPowerUps, 1);
  }
}

void MainHelp::SetMaxLevel(const std::string& text) {
  // Only a level that play can open: any other would make the player's own cloud record one that no
  // restore takes.
  if (const auto level = parseNumber<int>(text))
    store().setInt(keys::maxLevel, std::clamp(*level, 1, lastLevel + 1));
}

// clang-format off
HelpScript::Script MainHelp::showHelp() {
  const auto sent = [this](int number) { return send("helpMarket1:StartGame:step" + std::to_string(number)); };
  // A restored game opens the map far from the first level, and a quick player has a panel open by now.
  const Cue findFirstLevel = act([this] {
    levelController->panelLevel->hide();
    levelController->SetMapPosition(1);
    levelController->pages[0].content->position = firstLevelView;
  });
  return {"helpStep : ", 0, {
    {wait(1.05f), findFirstLevel, show(tavrek), turnTo(stepHelpFirst[0]), show(panelHelp), offer(btnHelp),
     sent(1)},
    {turnTo(stepHelpFirst[1]), wait(0.3f), offer(btnHelp), write(keys::help, 1), sent(2)},
    {turnTo(stepHelpFirst[2]), wait(0.1f), findFirstLevel, offer(btnLevel1Help), write(keys::help, 2), sent(3)},
    {turnTo({}), hide(tavrek), wait(0.5f), offer(btnStartLevel), write(keys::help, 3)},
    {write(keys::help, finished)},
  }, "nextStepFirstTime"};
}

HelpScript::Script MainHelp::showHelpShagerdSari() {
  return {"helpStepShagerdSari : ", 2, powerUpSteps(shagerdSari, "ShagerdSari", keys::helpShagerdSari),
          "shagerd sari"};
}

HelpScript::Script MainHelp::showHelpTahvilAuto() {
  return {"TahvilAuto : ", 2, powerUpSteps(tahvilAuto, "TahvilAuto", keys::helpTahvilAuto), "TahvilAuto"};
}

HelpScript::Script MainHelp::showHelpAnam2X() {
  return {"helpAnam2X : ", 2, powerUpSteps(anam2X, "Anam2X", keys::helpAnam2X), "helpAnam2X"};
}

std::vector<HelpScript::Step> MainHelp::powerUpSteps(const PowerUpHelp& help, const std::string& name,
                                                     keys::Key key) {
  const auto sent = [&](int number) { return send("helpMarket1:" + name + ":step" + std::to_string(number)); };
  const Cue placeGuide = act([this] { tavrek->position = {476, -78}; });
  return {
    {placeGuide, wait(0.05f), show(tavrek), turnTo(help.pages[0]), show(panelHelp), offer(btnHelp),
     write(key, 1), sent(1)},
    {turnTo(help.pages[1]), wait(0.3f), offer(btnHelp), write(key, 2), sent(2)},
    {turnTo(help.pages[2]), wait(0.1f), offer(help.button), write(key, 3), sent(3)},
    {write(key, finished), sent(4)},
  };
}

HelpScript::Script MainHelp::ShowPowerUpsHelp(int level) {
  const Cue showBoxes = act([this, level] {
    for (std::size_t row = 0; row < powerUpBoxesHelp.size(); ++row) {
      powerUpBoxesHelp[row]->setShown(level >= powerups::all[powerups::inOpeningOrder[row]].levelUnlock);
    }
  });
  return {"", 0, {
    {wait(0.5f), show(panelHelp), showBoxes, offer(powerUPHelpPanel), wait(3), offer(skipPowerUpPanelButton),
     write(keys::helpPowerUps)},
    {},
  }};
}
// clang-format on

}  // namespace kolvash
