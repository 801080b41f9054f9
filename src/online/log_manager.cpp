/*
 * Keeps one running, colour-tagged text of the game's log messages and drives the panel that goes
 * with it. ConsoleLog subscribes to the game's log signal when it is constructed; each message is
 * appended to the text, tints the button of the registered LogManager and may be filed. A
 * LogManager registers itself as Instance in awake and withdraws in onDestroy, so the text keeps
 * growing while no console exists.
 */
#include "online/log_manager.h"

#include "engine/unicode.h"
#include "online/dbg.h"

namespace kolvash {
namespace {

constexpr std::size_t longestText = 10'000;

struct Kind {
  const char* colour;
  const char* filePrefix;
  Color button;
};

Kind kindOf(LogLevel type) {
  switch (type) {
    case LogLevel::Error: return {"red", "Error->", {1, 0, 0}};
    case LogLevel::Warning: return {"yellow", "Warning->", {1, 0.92f, 0.02f}};
    default: return {"green", "Log->", {0.5f, 0.5f, 0.5f}};
  }
}

// The escape keeps a message from opening or closing a tag of its own: "a<b" in red becomes
// "<color=red>a&lt;b</color>" and a line feed.
std::string entry(const char* colour, const std::string& text) {
  std::string tagged = std::string("<color=") + colour + ">";
  for (const char c : text) tagged += c == '<' ? "&lt;" : std::string(1, c);
  return tagged + "</color>\n";
}

}  // namespace

ConsoleLog::ConsoleLog(Game& game)
    : game_(game),
      listening_(
          game.logged.subscribe([this](const std::string& text, LogLevel type) { SetError(text, type); })) {}

void ConsoleLog::clear() { _Log = entry("white", "Log:"); }

void ConsoleLog::append(const char* colour, const std::string& text) {
  // Measured in code points, not bytes, and before the entry is added. Once the text has passed
  // the limit, the next call leaves just the heading, without its own entry.
  if (toCodePoints(_Log).size() > longestText) return clear();
  _Log += entry(colour, text);
}

void ConsoleLog::SetError(const std::string& condition, LogLevel type) {
  const Kind kind = kindOf(type);
  append(kind.colour, "- " + condition);
  if (Instance) Instance->announce(kind.button);
  if (saveEnable && !appendToDataFile(game_, "Log.txt", kind.filePrefix + condition)) {
    // Switched off first, or this error would fail to be filed in its turn.
    saveEnable = false;
    game_.log("Can't write Log.txt", LogLevel::Error);
  }
}

void LogManager::awake() {
  // The first console stays registered; a later one removes itself before it touches any shared
  // state.
  if (console().Instance) return object().destroy();
  console().Instance = this;
  console().saveEnable = SavelogInFile;
  setShowing(false);
  if (keepInAllScene) object().keepAcrossScenes();
  console().append("white", "Log=>(Scene:" + game().sceneName() + ")");
}

void LogManager::onDestroy() {
  // A duplicate destroyed in awake also comes through here, and must not unregister the console
  // that is in charge.
  if (console().Instance == this) console().Instance = nullptr;
}

void LogManager::announce(Color colour) {
  if (!logIsShowing) logButtonImage->color = colour;
}

void LogManager::ShowLog() {
  logButtonImage->color = {};
  setShowing(!logIsShowing);
}

void LogManager::setShowing(bool showing) {
  logIsShowing = showing;
  for (Object* part : {&logPanelImage->object(), clearButton.get(), LockButton.get()})
    part->setShown(showing);
  // A hidden panel must not go on taking taps.
  if (!showing) setLock(false);
}

void LogManager::setLock(bool locked) {
  isLock = locked;
  logPanelCanvasGroup->takesTaps = logPanelCanvasGroup->interactable = locked;
  for (Slider* slider : {sliderZoom.get(), sliderFade.get()}) slider->object().opacity = locked ? 1 : 0.4f;
  LockButtonText->setText(locked ? "UnLock" : "Lock");
  LockButtonText->style.size = locked ? 10 : 14;
}

}  // namespace kolvash
