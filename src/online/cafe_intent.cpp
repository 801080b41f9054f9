/*
 * Checks at the start whether a newer build exists and whether to ask the player for a comment.
 * The version check runs as a routine beside the prompt, so a slow or absent connection doesn't
 * hold the prompt back. Choosing to rate, choosing to write, or sending a comment sets the same
 * stored flag, which ends the prompting.
 */
#include "online/cafe_intent.h"

#include "engine/game.h"
#include "online/replies.h"
#include "online/request.h"
#include "online/server_paths.h"
#include "shell/keys.h"
#include "shell/panel_controller.h"
#include "shell/settings.h"
#include "shell/ui_controller.h"

namespace kolvash {

void CafeIntent::start() {
  const int bundleCodeVersion = game().service<Settings>().versionCode;
  log("versionCode: " + std::to_string(bundleCodeVersion));
  startRoutine(IEGetApp(bundleCodeVersion));
  openPanelComment();
}

Routine CafeIntent::IEGetApp(int bundleCodeVersion) {
  constexpr int mostRetries = 5;
  // One attempt and up to five retries, five seconds apart, make six requests at most.
  for (int retryCount = 0;; ++retryCount) {
    const ServerRequest request(game(), paths::getInfo, {{"id", "1"}});
    co_await request.finished();
    if (const auto latest = readLatestVersion(request.reply());
        latest && bundleCodeVersion < latest->bundle) {
      panelUpdate->show();
      // A `forceUpdate` of 1 takes the close button away, so the panel can't be dismissed with it.
      btnClosePanelUpdate->setShown(latest->forceUpdate != 1);
    }
    if (!request.failed() || retryCount == mostRetries) co_return;
    log("retry get app info");
    co_await seconds(5);
  }
}

void CafeIntent::openPanelComment() {
  // Asks when the highest open level is 8, 16, 24 and so on, until the flag is set.
  if (store().getInt(keys::maxLevel, 1) % 8 == 0 && store().getInt(keys::comment) == 0) panelComment->show();
}

void CafeIntent::openPanelSendMessage() {
  store().setInt(keys::comment, 1);
  panelSendMessage->object().show();
}

void CafeIntent::btnAre() {
  // Set before the store page opens, so the prompt stays away whatever the player does there.
  store().setInt(keys::comment, 1);
  Like(game().service<Settings>().applicationId);
}

Routine CafeIntent::IESendComment() {
  uiController->panelWait->show();
  const ServerRequest request(game(), paths::insertComment, {{"comment", inputComment->text()}});
  co_await request.finished();
  uiController->panelWait->hide();
  // The message panel is left open with its text, so the player can send it again.
  if (request.failed()) {
    uiController->showMessage("خطا", "لطفا اتصال اينترنت خود را چک نماييد");
    co_return;
  }
  panelController->ClosePanel(*panelSendMessage);
  store().setInt(keys::comment, 1);
}

void CafeIntent::openStorePage(Intent::Action action, const std::string& package) {
  game().platform().otherApps->startActivity(
      {action, "bazaar://details?id=" + escapeUrl(package), "com.farsitel.bazaar"});
}

}  // namespace kolvash
