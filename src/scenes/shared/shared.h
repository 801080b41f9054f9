// What every scene is built with: its loading screen and the hub of its interface.
#pragma once

#include "shell/go_to_scene.h"
#include "shell/panel_controller.h"
#include "shell/ui_controller.h"

namespace kolvash {

/// The title picture with a tip, over everything else while a scene loads.
GoToScene& buildLoadingScreen(Object& root);

/// The hub with its sounds, time source and sound switches, and its three panels on the message layer:
/// "panelMessage" and "panelGoToShop" (each closed by its "ok") and "panelWait". Its object also holds a
/// PanelController.
UIController& buildUiController(Object& root);

/// The notice "leaving/notice", over everything but the console while the game, told to end, waits for
/// an answer that pays.
void buildLeavingNotice(Object& root);

/// The warning that progress can't be written now, near the top over everything but the loading screen.
void buildSaveWarning(Object& root);

/// The coin and gem counters, side by side around `at` (360 by 56 units), and their fly-ins. They lie on
/// the interface layer unless the returned object is given another.
Object& addBalanceCounters(UIController& ui, Object& parent, Vec2 at);

}  // namespace kolvash
