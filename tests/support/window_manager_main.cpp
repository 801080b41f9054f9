// kolvash-window-manager: the least that a window manager does, for the window test. It takes over the
// display's root window, maps and places each window as it asks, and says "managing" once it has taken over.
#include <X11/Xlib.h>

#include <cstdio>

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
      XConfigureWindow(display, asked.window, asked.value_mask, &changes);
    }
  }
}
