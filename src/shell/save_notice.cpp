#include "shell/save_notice.h"

#include <limits>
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
  bool toldAtQuit = false;
};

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
  const double left = game().service<SaveWarnings>().shownUntil - game().unscaledTime();
  if (left > 0) startRoutine(tell(left));
}

void SaveWarning::failed() {
  SaveWarnings& warnings = game().service<SaveWarnings>();
  const double now = game().unscaledTime();
  if (game().quitting() ? std::exchange(warnings.toldAtQuit, true)
                        : now - warnings.lastShown < minuteBetweenWarnings) {
    return;
  }
  warnings.lastShown = now;
  warnings.shownUntil = now + warningShown;
  stopAllRoutines();
  startRoutine(tell(warningShown));
}

Routine SaveWarning::tell(double seconds) {
  text->setText(game().text("main.savesFailing"));
  banner->show();
  // Real seconds, since a paused level would hold it up for ever.
  co_await realSeconds(seconds);
  banner->hide();
}

}  // namespace kolvash
