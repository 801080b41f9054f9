#include "platform/desktop/window_manager.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xlibint.h>

#include <optional>

namespace kolvash {
namespace {

/// The X display and window of `window`; none elsewhere, as on Wayland.
std::optional<decltype(SDL_SysWMinfo::info.x11)> x11Of(SDL_Window* window) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return std::nullopt;
  return info.info.x11;
}

/// Whether some program has the root window's map and configure requests sent to it, in one round trip to
/// the server where XGetWindowAttributes takes two: this is asked on every frame.
bool rootRedirected(Display* dpy) {
  xGetWindowAttributesReply reply{};
  xResourceReq* req = nullptr;
  LockDisplay(dpy);
  GetResReq(GetWindowAttributes, DefaultRootWindow(dpy), req);
  const bool answered = req && _XReply(dpy, reinterpret_cast<xReply*>(&reply),
                                       (SIZEOF(xGetWindowAttributesReply) - SIZEOF(xReply)) >> 2, xTrue);
  UnlockDisplay(dpy);
  SyncHandle();
  return !answered || (reply.allEventMasks & SubstructureRedirectMask) != 0;
}

}  // namespace

bool windowManaged(SDL_Window* window) {
  const auto x11 = x11Of(window);
  // Elsewhere, on Wayland say, the compositor manages every window.
  if (!x11) return true;
  // A window manager is the one program that has the root window's map and configure requests sent to it.
  return rootRedirected(x11->display);
}

bool withSizeHeld(SDL_Window* window, const std::function<bool(SDL_Point size)>& work) {
  const auto x11 = x11Of(window);
  if (!x11) {
    SDL_Point size{};
    SDL_GetWindowSize(window, &size.x, &size.y);
    return work(size);
  }
  Display* display = x11->display;
  XGrabServer(display);
  const struct Release {
    Display* display;
    ~Release() {
      XUngrabServer(display);
      XFlush(display);
    }
  } release{display};
  ::Window root = 0;
  int x = 0, y = 0;
  unsigned width = 0, height = 0, border = 0, depth = 0;
  if (!XGetGeometry(display, x11->window, &root, &x, &y, &width, &height, &border, &depth)) {
    return false;
  }
  return work({static_cast<int>(width), static_cast<int>(height)});
}

}  // namespace kolvash
