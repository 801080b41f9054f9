#include "shell/save_notice.h"

#include <limits>
#include <string>
#include <utility>

#include "engine/game.h"
#include "shell/ui_controller.h"

namespace kolvash {
namespace {

constexpr double minuteBetweenWarnings = 60;
constexpr double warningShown = 6;

/// Outlives scenes, so that a change of scene doesn't bring the warning back sooner.
struct SaveWarnings {
  double lastShown = -std::numeric_limits<double>::infinity();
  /// A warning cut short by a change of scene shows on in the next one until then.
  double shownUntil = -std::numeric_limits<double>::infinity();
  std::string text;
  bool toldAtQuit = false;
  /// Another game saved in the folder meanwhile: once that is told, the game ends.
  bool ending = false;
};

/// What keeps the progress from being written, and what becomes of it.
std::string warningText(Game& game, SaveTrouble trouble, bool quitting) {
  if (trouble == SaveTrouble::OtherGame) return game.text("main.savesOtherGame");
  const char* cause = trouble == SaveTrouble::NoRoom     ? "main.savesNoRoom"
                      : trouble == SaveTrouble::ReadOnly ? "main.savesReadOnly"
                                                         : "main.savesFailing";
  // Once the game ends there is no later try.
  return game.text(cause) + " " + game.text(quitting ? "main.savesLostAtEnd" : "main.savesRetry");
}

}  // namespace

void SaveNotice::start() {
  const char* text = nullptr;
  switch (std::exchange(game().platform().saves->repair, SaveRepair::None)) {
    case SaveRepair::None: return;
    case SaveRepair::FromGoodCopy: text = "main.savesFromCopy"; break;
    case SaveRepair::PartlyLost: text = "main.savesPartlyLost"; break;
    case SaveRepair::AllLost: text = "main.savesAllLost"; break;
  }
  uiController->showMessage(game().text("main.savesTitle"), game().text(text));
}

void SaveWarning::awake() {
  banner->hide();
  failures_ = game().savesFailed.subscribe([this](const std::string&) { failed(); });
  // Often the write that fails is the one of the scene change itself.
  const SaveWarnings& warnings = game().service<SaveWarnings>();
  const double left = warnings.shownUntil - game().unscaledTime();
  if (left > 0) {
    startRoutine(tell(left));
  } else if (warnings.ending) {
    game().quit();
  }
}

void SaveWarning::failed() {
  SaveWarnings& warnings = game().service<SaveWarnings>();
  const SaveTrouble trouble = game().platform().saves->trouble;
  const double now = game().unscaledTime();
  if (game().quitting()) {
    if (std::exchange(warnings.toldAtQuit, true)) return;
  } else if (trouble == SaveTrouble::OtherGame) {
    if (std::exchange(warnings.ending, true)) return;
  } else if (now - warnings.lastShown < minuteBetweenWarnings) {
    return;
  }
  warnings.text = warningText(game(), trouble, game().quitting());
  warnings.lastShown = now;
  warnings.shownUntil = now + warningShown;
  stopAllRoutines();
  startRoutine(tell(warningShown));
}

Routine SaveWarning::tell(double seconds) {
  const SaveWarnings& warnings = game().service<SaveWarnings>();
  text->setText(warnings.text);
  banner->show();
  // Real seconds, since a paused level would hold it up for ever.
  co_await realSeconds(seconds);
  banner->hide();
  if (warnings.ending) game().quit();
}

}  // namespace kolvash
