/*
 * Builds the on-screen log console, when the settings ask for it, and a file logger on an object
 * of its own. One log manager holds the shared state: the panel, sliders and buttons are created
 * here, handed to it, and call back into it when used. The log text is polled on update and laid
 * out again only after the log or the font size has changed. The token switch finds the console by
 * its object names, so it has to be added after the diagnostics and on the same root.
 */
#include "online/dbg.h"
#include "online/log_manager.h"
#include "scenes/kit/kit.h"
#include "scenes/online/online.h"
#include "scenes/online/parts.h"
#include "shell/settings.h"

namespace kolvash {
namespace {

/// The console counts its font sizes in points of this many canvas units.
constexpr float point = 1.5f;
constexpr Vec2 textArea{1140, 520};

/// Shows the console's text, scrolled to its end, on one label for each few entries: the whole of it
/// would be too tall for a texture.
class LogText : public Component {
public:
  LogText(LogManager& manager, ScrollView& view) : manager_(manager), view_(view) {}

protected:
  void update() override {
    const std::string& log = manager_.console().log();
    // Saves laying out every page on each update. It also leaves the reader's scroll position
    // alone while nothing changes, since stack() moves the view back to the end.
    if (log == shown_ && manager_.fontSize == fontSize_) return;
    shown_ = log;
    fontSize_ = manager_.fontSize;
    std::size_t used = 0;
    for (std::string_view rest = log; !rest.empty(); ++used) {
      if (used == pages_.size()) pages_.push_back(&addLabel(object(), "page", ""));
      Label& page = *pages_[used];
      page.foreign = true;
      page.style = {.size = fontSize_ * point,
                    .outline = 1.5f,
                    .outlineColor = Color::hex(0x101418),
                    .box = {textArea.x, 0},
                    .align = Align::Left,
                    .breaksWords = true,
                    .colorSpans = true};
      page.setText(takePage(rest));
    }
    // Labels are kept for reuse, so after a shorter log the surplus ones are only hidden. For an
    // empty log `used` is 0 and all of them are.
    for (std::size_t i = 0; i < pages_.size(); ++i) pages_[i]->object().setShown(i < used);
    stack(used);
  }

private:
  // Cuts the next page off the front of `rest`, which must not be empty, up to the first entry
  // ending found from offset 600 on. With entries of 200 characters, endings included, the endings
  // start at 191, 391, 591 and 791, so the page takes four entries, or 800 characters. If no
  // ending follows, it takes all that is left.
  static std::string takePage(std::string_view& rest) {
    constexpr std::string_view entryEnd = "</color>\n";
    constexpr std::size_t pageLength = 600, longestPage = 3000;
    const std::size_t found = rest.find(entryEnd, pageLength);
    const std::string_view page = rest.substr(0, found == rest.npos ? found : found + entryEnd.size());
    rest.remove_prefix(page.size());
    return std::string(page.substr(0, std::min(page.size() - 1, longestPage)));
  }

  // Lays the pages out downwards around the middle of the content. Heights of 100 and 60 total
  // 160, so the top starts at 80 and the centres come to 30 and -50. Call it once the texts and
  // styles are set, as the heights depend on them.
  void stack(std::size_t used) {
    std::vector<float> heights;
    float total = 0;
    for (std::size_t i = 0; i < used; ++i) total += heights.emplace_back(pages_[i]->textSize().y);
    float top = total / 2;
    for (std::size_t i = 0; i < used; top -= heights[i++])
      pages_[i]->object().position.y = top - heights[i] / 2;
    view_.contentSize = {textArea.x, total};
    view_.setVerticalPosition(0);
  }

  LogManager& manager_;
  ScrollView& view_;
  std::vector<Label*> pages_;
  std::string shown_;
  int fontSize_ = 0;
};

Slider& addSlider(Object& panel, std::string name, std::string caption, float x, float value) {
  Object& track = addImage(panel, std::move(name), "ui/track", {x, -282}, Vec2{320, 26}).object();
  addLabel(track, "caption", std::move(caption), {-210, 0}, kit::outlinedText(22));
  auto& slider = track.add<Slider>(Vec2{320, 64});
  slider.value = value;
  slider.handleLength = 40;
  slider.handle = kit::addPlate(track, "handle", kit::saffron, {}, {40, 44}).object();
  return slider;
}

Image& addConsoleButton(Object& console, std::string name, std::string text, float x, Button::Action action) {
  Image& face = kit::addPlate(console, std::move(name), kit::white, {x, -338}, {112, 40});
  face.object().add<Button>(Vec2{112, 64}, std::move(action));
  addLabel(face.object(), "Text", std::move(text), {}, kit::bodyText(14)).object().setScale(2);
  return face;
}

}  // namespace

void buildDiagnostics(Object& root) {
  if (!root.game().service<Settings>().console) return;
  Object& console = root.addChild("console");
  console.layer = layers::Console;
  auto& manager = console.add<LogManager>();
  manager.SavelogInFile = true;

  constexpr float firstAlpha = 0.8f;
  // The panel's alpha and the first value of the fade slider share one constant, so the slider
  // starts where the panel really is.
  manager.logPanelImage =
      addRectangle(console, "Log Panel", Color::hex(0x101418, firstAlpha), {0, 20}, {1200, 640});
  Object& panel = manager.logPanelImage->object();
  Object& window = panel.addChild("window", {0, 36});
  auto& view = window.add<ScrollView>(textArea + Vec2{60, 20});
  view.content = window.addChild("Log Text");
  view.content->add<LogText>(manager, view);
  manager.logPanelCanvasGroup = panel.add<CanvasGroup>();
  manager.sliderZoom = addSlider(panel, "Slider zoom", "Zoom", -220, 0);
  manager.sliderZoom->onChange = [&manager](float) { manager.Zoom(); };
  manager.sliderFade = addSlider(panel, "Slider fade", "Fade", 330, firstAlpha);
  manager.sliderFade->onChange = [&manager](float) { manager.Fade(); };

  // The three buttons are children of the console and not of the panel, so hiding the panel does
  // not take them along.
  manager.logButtonImage =
      addConsoleButton(console, "Log Button", "Log", -330, [&manager] { manager.ShowLog(); });
  manager.LockButton =
      addConsoleButton(console, "Lock Button", "Lock", -206, [&manager] { manager.Lock(); }).object();
  manager.LockButtonText = manager.LockButton->getInChildren<Label>();
  manager.clearButton =
      addConsoleButton(console, "Clear Button", "Clear", -82, [&manager] { manager.Clear(); }).object();

  root.addChild("fileLogger").add<Dbg>();
}

void addTokenSwitch(Object& root, PushMessageManager& push) {
  Object* panel = root.find("console/Log Panel");
  if (!panel) return;
  // The button comes out in the row below the panel, at y -338, and is then moved to the panel's
  // upper right corner.
  addConsoleButton(*panel, "Token Button", "Token", 0, [&push] { push.ToggleTokenOnInit(); })
      .object()
      .position = {530, 288};
}

}  // namespace kolvash
