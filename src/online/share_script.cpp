#include "online/share_script.h"

#include <filesystem>
#include <functional>

#include "engine/game.h"
#include "engine/typesetter.h"
#include "engine/unicode.h"
#include "online/invited_script.h"
#include "platform/other_apps.h"
#include "shell/keys.h"
#include "shell/settings.h"
#include "shell/ui_controller.h"

namespace kolvash {

namespace {

/// Reads left to right among any letters.
std::string isolated(std::u32string_view text) { return "\u2066" + toUtf8(text) + "\u2069"; }

/// The most characters from `fitting` to `tooMany` − 1 for which `fits` holds, by halving. `fits(fitting)`
/// holds.
std::size_t most(std::size_t fitting, std::size_t tooMany, const std::function<bool(std::size_t)>& fits) {
  while (tooMany - fitting > 1) {
    const std::size_t middle = (fitting + tooMany) / 2;
    (fits(middle) ? fitting : tooMany) = middle;
  }
  return fitting;
}

}  // namespace

std::string pathToFit(const Label& label, const std::string& path) {
  Typesetter& typesetter = label.game().service<Typesetter>();
  const TextStyle& style = label.style;
  TextStyle unbroken = style;
  unbroken.box = {};
  // Lines of our own, each one run left to right: a label sets a line that holds Persian letters from the
  // right, which would turn the path's names around.
  const auto inLines = [&](std::u32string_view rest) {
    std::string lines;
    while (!rest.empty()) {
      std::size_t length = most(1, rest.size() + 1, [&](std::size_t count) {
        return typesetter.measure(isolated(rest.substr(0, count)), unbroken).x <= style.box.x;
      });
      // After a slash, where one ends the better part of the line.
      if (const std::size_t slash = rest.substr(0, length).rfind(U'/');
          length < rest.size() && slash != std::u32string_view::npos && slash + 1 >= length / 2) {
        length = slash + 1;
      }
      lines += (lines.empty() ? "" : "\n") + isolated(rest.substr(0, length));
      rest.remove_prefix(length);
    }
    return lines;
  };
  const auto fits = [&](const std::string& text) {
    const Vec2 size = typesetter.measure(text, style);
    return size.x <= style.box.x && size.y <= style.box.y;
  };

  const std::u32string whole = toCodePoints(path);
  if (std::string all = inLines(whole); fits(all)) return all;
  // Else a run from the middle is left out, so that its beginning and the picture's own name stay.
  const auto shortened = [&](std::size_t kept) {
    const std::size_t head = kept / 2;
    return inLines(whole.substr(0, head) + U"…" + whole.substr(whole.size() - (kept - head)));
  };
  return shortened(most(0, whole.size(), [&](std::size_t kept) { return fits(shortened(kept)); }));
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
