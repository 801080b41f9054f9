#include "online/share_script.h"

#include <filesystem>

#include "engine/game.h"
#include "engine/unicode.h"
#include "online/invited_script.h"
#include "shell/keys.h"
#include "shell/settings.h"
#include "shell/ui_controller.h"

namespace kolvash {

void ShareScript::OnShareButtonClick() {
  const std::string code = store().getString(keys::inviteCode);
  log("inviteCode: " + code);
  startRoutine(TakeSSAndShare("کلواش رو نصب کن \n " + game().service<Settings>().storePage +
                              " \nکد زير رو وارد کن \n 100 تا الماس جايزه بگير \nدوستاي ديگتم دعوت کن \n0" +
                              invite(code)));
}

Routine ShareScript::TakeSSAndShare(std::string shareMessage) {
  co_await nextFrame();
  Platform& platform = game().platform();
  std::error_code ignored;
  std::filesystem::create_directories(platform.cacheDir, ignored);
  const std::string file = platform.cacheDir + "/sharedimg.png";
  // Without its picture the invitation still carries the code, which is what a friend needs.
  const bool pictured = game().captureScreen(file);
  if (!pictured) log("the picture to share can't be written to " + file);
  // Other apps show the text as it is, without our labels' Persian yeh and kaf.
  const bool sheetOpened = platform.otherApps->openShareSheet(
      {pictured ? file : "", toPersianLetters("کلواش رو نصب کن"), toPersianLetters(shareMessage)});
  if (sheetOpened && pictured) co_return;

  const char* told = sheetOpened ? "online.sharingNoPicture"
                     : pictured  ? "online.shared"
                                 : "online.sharedNoPicture";
  uiController->showMessage(game().text("online.sharedTitle"), game().text(told));
  if (sheetOpened || !pictured) co_return;
  // The path keeps its digits, and a left-to-right mark keeps its first slash in place.
  Label& message = *uiController->txtPanelMessage;
  message.setText(message.text() + "\n\u200e" + file);
}

}  // namespace kolvash
