#include "shell/save_notice.h"

#include <utility>

#include "engine/game.h"
#include "shell/ui_controller.h"

namespace kolvash {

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

}  // namespace kolvash
