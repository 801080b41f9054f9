// The game's window: resizable, played with a mouse or a touch screen.
#pragma once

#include <memory>

#include "platform/display.h"

namespace kolvash {

class Window : public Display {
public:
  /// Sleeps out the rest of the frame where vsync has not, as in a minimised window.
  virtual void waitForNextFrame() = 0;
};

/// Throws, with one line for the player, when there is no display.
std::unique_ptr<Window> openWindow(const std::string& title, bool fullscreen);

}  // namespace kolvash
