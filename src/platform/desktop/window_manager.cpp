#include "platform/desktop/window_manager.h"

#include <SDL.h>
#include <SDL_syswm.h>

namespace kolvash {

bool windowManaged(SDL_Window* window) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  // Elsewhere, on Wayland say, the compositor manages every window.
  if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return true;
  // A window manager is the one program that has the root window's map and configure requests sent to it.
  Display* display = info.info.x11.display;
  XWindowAttributes root{};
  return !XGetWindowAttributes(display, DefaultRootWindow(display), &root) ||
         (root.all_event_masks & SubstructureRedirectMask) != 0;
}

}  // namespace kolvash
