#include "online/share_script.h"

#include <filesystem>

#include "engine/game.h"
#include "engine/typesetter.h"
#include "engine/unicode.h"
#include "online/invited_script.h"
#include "platform/other_apps.h"
#include "shell/keys.h"
#include "shell/settings.h"
#include "shell/ui_controller.h"

namespace kolvash {

std::string pathToFit(const Label& label, const std::string& path) {
  Typesetter& typesetter = label.game().service<Typesetter>();
  const Vec2 box = label.style.box;
  const auto fits = [&](const std::string& text) {
    const Vec2 size = typesetter.measure(text, label.style);
    return size.x <= box.x && size.y <= box.y;
  };
  if (fits(path)) return path;

  const std::u32string whole = toCodePoints(path);
  const auto shortened = [&](std::size_t kept) {
    const std::size_t head = kept / 2;
    return toUtf8(whole.substr(0, head)) + "…" + toUtf8(whole.substr(whole.size() - (kept - head)));
  };
  // The most characters that still fit, by halving.
  std::size_t fitting = 0, tooMany = whole.size();
  while (tooMany - fitting > 1) {
    const std::size_t middle = (fitting + tooMany) / 2;
    (fits(shortened(middle)) ? fitting : tooMany) = middle;
  }
  return shortened(fitting);
}

void ShareScript::OnShareButtonClick() {
  const std::string code = store().getString(keys::inviteCode);
  log("inviteCode: " + code);
  startRoutine(TakeSSAndShare("کلواش رو نصب کن \n " + game().service<Settings>().storePage +
                              " \nکد زير رو وارد کن \n 100 تا الماس جايزه بگير \nدوستاي ديگتم دعوت کن \n0" +
                              invite(code)));
}

void ShareScript::OpenPictureFolder() { game().platform().otherApps->openUrl(fileUrl(pictureFolder_)); }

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

  if (pictured) {
    // The path is the folder's own and keeps its digits; the panel holds however long it is.
    pictureFolder_ = std::filesystem::path(file).parent_path().string();
    txtPicturePath->setText(pathToFit(*txtPicturePath, file));
    panelShared->show();
    co_return;
  }
  uiController->showMessage(game().text("online.sharedTitle"),
                            game().text(sheetOpened ? "online.sharingNoPicture" : "online.sharedNoPicture"));
}

}  // namespace kolvash
