// kolvash-window-manager: the least that a window manager does, for the window test. It takes over the
// display's root window, maps and places each window as it asks within the sizes that the window allows, as
// every window manager keeps them, and says "managing" once it has taken over.
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <algorithm>
#include <cstdio>

namespace {

/// The size asked for, within the bounds that the window's size hints set.
void keepWithinHints(Display* display, Window window, XWindowChanges& changes) {
  XSizeHints hints{};
  long given = 0;
  if (!XGetWMNormalHints(display, window, &hints, &given)) return;
  if (hints.flags & PMinSize) {
    changes.width = std::max(changes.width, hints.min_width);
    changes.height = std::max(changes.height, hints.min_height);
  }
  if (hints.flags & PMaxSize) {
    changes.width = std::min(changes.width, hints.max_width);
    changes.height = std::min(changes.height, hints.max_height);
  }
}

/// A window that went between a request and its answer is no fault of the manager's.
int overlook(Display*, XErrorEvent*) { return 0; }

}  // namespace

int main() {
  Display* display = XOpenDisplay(nullptr);
  if (!display) {
    std::fputs("kolvash-window-manager: no display\n", stderr);
    return 1;
  }
  const Window root = DefaultRootWindow(display);
  // Only one program may; with another manager there, the error ends this one.
  XSelectInput(display, root, SubstructureRedirectMask | SubstructureNotifyMask);
  XSync(display, False);
  XSetErrorHandler(overlook);
  std::puts("managing");
  std::fflush(stdout);
  for (XEvent event;;) {
    XNextEvent(display, &event);
    if (event.type == MapRequest) {
      XMapWindow(display, event.xmaprequest.window);
    } else if (event.type == ConfigureRequest) {
      const XConfigureRequestEvent& asked = event.xconfigurerequest;
      XWindowChanges changes{asked.x,     asked.y,     asked.width, asked.height, asked.border_width,
                             asked.above, asked.detail};
      keepWithinHints(display, asked.window, changes);
      XConfigureWindow(display, asked.window, asked.value_mask, &changes);
    }
  }
}
