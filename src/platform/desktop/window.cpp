#include "platform/desktop/window.h"

#include <SDL.h>

#include <chrono>
#include <optional>
#include <stdexcept>
#include <thread>

#include "platform/desktop/heap.h"
#include "platform/desktop/png.h"
#include "platform/desktop/quad_renderer.h"
#include "platform/desktop/window_manager.h"

namespace kolvash {
namespace {

using Kind = InputEvent::Kind;

// A window larger than every display can't be seen whole, and a graphics driver gives way under a surface of
// tens of thousands of pixels a side: at 32767 the software one crashes, at 23200 it takes 1.8 GB. So the
// window keeps within the span of the displays, and within this many pixels a side.
constexpr int largestSurface = 8192;
/// The span when no display tells its size.
constexpr int sideWithoutDisplays = 4096;

[[noreturn]] void noWindow() {
  throw std::runtime_error(std::string("can't open a window: ") + SDL_GetError());
}

class Video {
public:
  Video() {
    // Left to itself, SDL falls back on a display that nobody can see.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11");
    // The first finger on a touch screen arrives as the mouse.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "1");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
      throw std::runtime_error(std::string("there is no display to open a window on: ") + SDL_GetError());
    }
  }
  ~Video() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
};

SDL_Window* createWindow(const std::string& title, bool fullscreen) {
  Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  if (fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  const auto create = [&](Uint32 allFlags) {
    return SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                            static_cast<int>(stageSize.x), static_cast<int>(stageSize.y), allFlags);
  };
  // Asking for OpenGL now spares the renderer from closing the window and making another.
  SDL_Window* window = create(flags | SDL_WINDOW_OPENGL);
  if (!window) window = create(flags);
  if (!window) noWindow();
  SDL_SetWindowMinimumSize(window, 480, 270);
  return window;
}

std::optional<InputEvent> keyEvent(const SDL_KeyboardEvent& key) {
  if (key.keysym.sym == SDLK_BACKSPACE) return InputEvent{Kind::Backspace};
  if (key.repeat) return std::nullopt;
  switch (key.keysym.sym) {
    case SDLK_ESCAPE:
    case SDLK_AC_BACK: return InputEvent{Kind::Back};
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return InputEvent{Kind::Enter};
    default: return std::nullopt;
  }
}

class SdlWindow : public Window {
public:
  SdlWindow(const std::string& title, bool fullscreen)
      : window_(createWindow(title, fullscreen), SDL_DestroyWindow), renderer_(window_.get()) {
    SDL_StopTextInput();
    const SDL_Point largest = largestSize();
    SDL_SetWindowMaximumSize(window_.get(), largest.x, largest.y);
  }

  TextureId createTexture(Bitmap bitmap) override { return renderer_.createTexture(std::move(bitmap)); }
  void destroyTexture(TextureId texture) override { renderer_.destroyTexture(texture); }
  float pixelsPerUnit() const override { return renderer_.fit().scale(); }

  Rect visibleArea() const override {
    const StageFit fit = renderer_.fit();
    return Rect::around({}, fit.size / fit.scale());
  }

  void present(const DrawList& quads) override {
    // Brings the window's size up to date, since it may have grown since the events were read.
    SDL_PumpEvents();
    if (!outOfSight() && sizeFixed()) renderer_.present(quads);
  }

  bool capture(const DrawList& quads, const std::string& path) override {
    if (!sizeFixed()) return false;
    const Bitmap picture = renderer_.render(quads);
    return !picture.pixels.empty() && writePng(picture, path);
  }

  std::vector<InputEvent> pollEvents() override {
    std::vector<InputEvent> events;
    for (SDL_Event event; SDL_PollEvent(&event);) {
      if (auto translated = translate(event)) events.push_back(std::move(*translated));
    }
    keptWithinLimit();
    return events;
  }

  void setTextInput(bool on) override { on ? SDL_StartTextInput() : SDL_StopTextInput(); }

  void waitForNextFrame() override {
    // A little under the screen's own period, so that a working vsync sets the pace.
    const std::chrono::duration<double> period(outOfSight() ? 0.05 : 0.9 / refreshRate());
    std::this_thread::sleep_until(frameStart_ + period);
    frameStart_ = std::chrono::steady_clock::now();
  }

private:
  /// In the window's units.
  SDL_Point largestSize() const {
    SDL_Rect span{};
    for (int display = 0; display < SDL_GetNumVideoDisplays(); ++display) {
      SDL_Rect bounds;
      if (SDL_GetDisplayBounds(display, &bounds) == 0) SDL_UnionRect(&span, &bounds, &span);
    }
    if (SDL_RectEmpty(&span)) span = {0, 0, sideWithoutDisplays, sideWithoutDisplays};
    // On a dense screen a unit of the window is several pixels.
    int width = 0, height = 0;
    SDL_GetWindowSize(window_.get(), &width, &height);
    const Vec2 pixels = renderer_.fit().size;
    const float density = std::max({1.f, pixels.x / std::max(width, 1), pixels.y / std::max(height, 1)});
    const int side = static_cast<int>(largestSurface / density);
    return {std::min(span.w, side), std::min(span.h, side)};
  }

  /// The graphics driver takes the window's size from the X server as it draws. Where a window manager runs,
  /// the window's size hints keep it within the largest size. On a bare X server, though, any program may
  /// make the window huge at any moment: even between a look at its size and the driver's. So there the
  /// driver takes it while nobody else can change it, and only once it is seen to be within the largest size;
  /// for no longer, since a game stopped meanwhile would stop every program on the display. A window beyond
  /// that size is shrunk, and the frame is not drawn.
  bool sizeFixed() {
    if (windowManaged(window_.get())) return keptWithinLimit();
    const SDL_Point largest = largestSize();
    SDL_Point size{};
    const bool fixed = withSizeHeld(window_.get(), [&](SDL_Point held) {
      size = held;
      if (!within(held, largest)) return false;
      renderer_.fixSize();
      return true;
    });
    if (!fixed) keptWithinLimit(size);
    return fixed;
  }

  static bool within(SDL_Point size, SDL_Point largest) { return size.x <= largest.x && size.y <= largest.y; }

  /// Shrinks a window that has grown beyond its largest size, and says whether it was within it.
  bool keptWithinLimit() {
    SDL_Point size{};
    SDL_GetWindowSize(window_.get(), &size.x, &size.y);
    return keptWithinLimit(size);
  }

  bool keptWithinLimit(SDL_Point size) {
    const SDL_Point largest = largestSize();
    if (within(size, largest)) return true;
    SDL_SetWindowSize(window_.get(), std::min(size.x, largest.x), std::min(size.y, largest.y));
    return false;
  }

  bool outOfSight() const {
    return SDL_GetWindowFlags(window_.get()) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN);
  }

  int refreshRate() const {
    SDL_DisplayMode mode{};
    SDL_GetDesktopDisplayMode(SDL_GetWindowDisplayIndex(window_.get()), &mode);
    return mode.refresh_rate > 0 ? mode.refresh_rate : 60;
  }

  /// Window coordinates are not pixels on a dense screen, so the renderer's fit won't do.
  InputEvent pointerEvent(Kind kind, float x, float y) {
    int width = 0, height = 0;
    SDL_GetWindowSize(window_.get(), &width, &height);
    pointer_ = StageFit{{std::max<float>(width, 1), std::max<float>(height, 1)}}.toStage({x, y});
    return {kind, pointer_};
  }

  std::optional<InputEvent> translate(const SDL_Event& event) {
    switch (event.type) {
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP:
        if (event.button.button != SDL_BUTTON_LEFT) return std::nullopt;
        return pointerEvent(event.button.state == SDL_PRESSED ? Kind::PointerDown : Kind::PointerUp,
                            event.button.x, event.button.y);
      case SDL_MOUSEMOTION: return pointerEvent(Kind::PointerMove, event.motion.x, event.motion.y);
      case SDL_MOUSEWHEEL: return InputEvent{Kind::Wheel, pointer_, event.wheel.preciseY};
      case SDL_TEXTINPUT: return InputEvent{.kind = Kind::Text, .text = event.text.text};
      case SDL_KEYDOWN: return keyEvent(event.key);
      case SDL_QUIT: return InputEvent{Kind::Quit};
      case SDL_WINDOWEVENT: return windowEvent(event.window);
      case SDL_APP_WILLENTERBACKGROUND: return InputEvent{Kind::Hidden};
      case SDL_APP_DIDENTERFOREGROUND: return InputEvent{Kind::Shown};
      default: return std::nullopt;
    }
  }

  std::optional<InputEvent> windowEvent(const SDL_WindowEvent& event) const {
    switch (event.event) {
      case SDL_WINDOWEVENT_MINIMIZED:
      case SDL_WINDOWEVENT_HIDDEN: return InputEvent{Kind::Hidden};
      // Only a window manager turns the focus to another window at the player's wish. Without one, another
      // program took it as its window opened, and the player may well be watching this one still.
      case SDL_WINDOWEVENT_FOCUS_LOST:
        if (!windowManaged(window_.get())) return std::nullopt;
        return InputEvent{Kind::Hidden};
      case SDL_WINDOWEVENT_RESTORED:
      case SDL_WINDOWEVENT_SHOWN:
      case SDL_WINDOWEVENT_FOCUS_GAINED: return InputEvent{Kind::Shown};
      default: return std::nullopt;
    }
  }

  Video video_;
  std::unique_ptr<SDL_Window, decltype(&SDL_DestroyWindow)> window_;
  QuadRenderer renderer_;
  Vec2 pointer_;
  std::chrono::steady_clock::time_point frameStart_;
};

}  // namespace

std::unique_ptr<Window> openWindow(const std::string& title, bool fullscreen) {
  tuneHeapForPictures();
  return std::make_unique<SdlWindow>(title, fullscreen);
}

}  // namespace kolvash
