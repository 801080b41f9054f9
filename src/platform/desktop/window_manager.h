// Whether a window manager looks after the windows of the display.
#pragma once

struct SDL_Window;

namespace kolvash {

/// Without one, as on a bare X server, the focus moves only when a program takes it for a window of its own,
/// as SDL does for each window that it shows, and never because the player turned to another window.
bool windowManaged(SDL_Window* window);

}  // namespace kolvash
