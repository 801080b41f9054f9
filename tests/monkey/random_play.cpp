// The saves that random play starts from.
#include "monkey/monkey.h"
#include "progression/powerup_table.h"
#include "shell/catalog.h"
#include "support/tutorials.h"

namespace kolvash::monkey {
namespace {

// Writes a save in which all levels below `level` are won. For level 3, levels 1 and 2 get two or
// three stars each, as the upper end of a range is not drawn. maxLevel may pass lastLevel, but
// nowLevel is held to it.
void reachLevel(Store& store, int level, Random& random) {
  store.setInt(keys::setOldLevel, 1);
  store.setInt(keys::maxLevel, level);
  store.setInt(keys::nowLevel, std::min(level, lastLevel));
  for (int won = 1; won < level; ++won) store.setInt(keys::starsLevel(won), random.range(2, 4));
  store.setInt(keys::dailyAchvDay, random.range(1, level + 1));
  // Often too little for the next purchase.
  store.setInt(keys::coin, random.range(0, 2) ? random.range(0, 900) : random.range(0, 40000));
  // Half the draws give 0 to 29 gems, the others 0 to 599.
  store.setInt(keys::gem, random.range(0, 2) ? random.range(0, 30) : random.range(0, 600));
  for (const Powerup& powerup : powerups::all) store.setInt(powerup.strPlayerPrefsName, random.range(0, 3));
}

/// Brings the player to the level of one of the later tutorials, which is still to be seen.
int awaitTutorial(Store& store, Random& random) {
  using namespace keys;
  const struct {
    int level;
    std::vector<Key> flags;
  } tutorials[] = {
      {3, {isSeenCoreHelpHyper2, isSeenCleanHelp, isSeenFullShelfHelp, isSeenTrashHelp}},
      {powerups::chocolate.levelUnlock, {isSeenCoreHelpShokolat, helpAbnabat, helpPowerUps, isSeenCleanHelp}},
      {powerups::fastAssistant.levelUnlock, {isSeenCoreHelpShagerdSari, helpShagerdSari, comment}},
      {powerups::autoDeliver.levelUnlock, {isSeenCoreHelpTahvilAuto, helpTahvilAuto, cancelInvite}},
      {powerups::doubleTip.levelUnlock, {isSeenCoreHelpAnam2X, helpAnam2X, isSeenFullShelfHelp}},
      {levelsPerShop + 1, {isSeenCoreHelpMive}},
      {2 * levelsPerShop + 1, {isSeenCoreHelpBotiq}},
  };
  // The deleted flags make the tutorial unseen again, so this must run after markTutorialsSeen,
  // which would otherwise hide it.
  const auto& [level, flags] = tutorials[random.range(0, std::ssize(tutorials))];
  for (const Key flag : flags) store.deleteKey(flag);
  return level;
}

}  // namespace

// Sixteen seeds in a row meet every mix of save and surroundings.
void playAtRandom(const Trial& trial) {
  enum Save { Empty, BeforeATutorial, Middle, End };
  const int save = trial.seed % 4;
  // Seed 13 gives 13 % 4 = 1, a save before a tutorial; 13 / 4 = 3 is odd, so there is a console;
  // 13 / 8 = 1 is odd, so there is a server.
  Monkey monkey(trial, {.console = trial.seed / 4 % 2 == 1, .server = trial.seed / 8 % 2 == 1});
  Store& store = monkey.driver().store();
  Random& random = monkey.random();
  if (save != Empty) markTutorialsSeen(store);
  if (save == BeforeATutorial) reachLevel(store, awaitTutorial(store, random), random);
  if (save == Middle) reachLevel(store, random.range(10, 80), random);
  // Gives lastLevel or lastLevel + 1, the latter being a game with its last level won.
  if (save == End) reachLevel(store, random.range(lastLevel, lastLevel + 2), random);
  monkey.launch();
  monkey.play(trial.actions);
}

}  // namespace kolvash::monkey
