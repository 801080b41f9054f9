// The on-screen log console, which can be shown, locked, zoomed, faded and cleared.
#pragma once

#include "engine/button.h"
#include "engine/game.h"
#include "engine/image.h"
#include "engine/label.h"
#include "engine/slider.h"
#include "engine/stage.h"

namespace kolvash {

class LogManager;

/// The console's text. A service of the game, so it goes on from one scene's console to the next.
class ConsoleLog {
public:
  explicit ConsoleLog(Game& game);

  /// Entries in colour tags, each ending in a line feed. A "<" of a message is written "&lt;".
  const std::string& log() const { return _Log; }
  void append(const char* colour, const std::string& text);
  void clear();

  LogManager* Instance = nullptr;
  bool saveEnable = false;

private:
  void SetError(const std::string& condition, LogLevel type);

  Game& game_;
  std::string _Log;
  Subscription listening_;
};

class LogManager : public Component {
public:
  bool keepInAllScene = false;
  /// Also appends each message to Log.txt in the data folder.
  bool SavelogInFile = false;

  /// Its object is the panel.
  Ref<Image> logPanelImage;
  Ref<CanvasGroup> logPanelCanvasGroup;
  Ref<Slider> sliderZoom, sliderFade;
  Ref<Image> logButtonImage;
  Ref<Object> clearButton, LockButton;
  Ref<Label> LockButtonText;

  int fontSize = 14;

  void ShowLog();
  void Lock() { setLock(!isLock); }
  void Zoom() { fontSize = static_cast<int>((sliderZoom->value + 1) * 14); }
  void Fade() { logPanelImage->color.a = sliderFade->value; }
  void Clear() { console().clear(); }
  /// Colours the button, while the panel is hidden, by the kind of the latest message.
  void announce(Color colour);

  ConsoleLog& console() const { return game().service<ConsoleLog>(); }

protected:
  void awake() override;
  void onDestroy() override;

private:
  void setShowing(bool showing);
  void setLock(bool locked);

  bool logIsShowing = false;
  bool isLock = false;
};

}  // namespace kolvash
