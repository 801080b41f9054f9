// Whether a window manager looks after the windows of the display, and how the window's size is held still.
#pragma once

#include <SDL_rect.h>

#include <functional>

struct SDL_Window;

namespace kolvash {

/// Without one, as on a bare X server, the focus moves only when a program takes it for a window of its own,
/// as SDL does for each window that it shows, and never because the player turned to another window.
bool windowManaged(SDL_Window* window);

/// Runs `work` with the window's size as the X server has it, while the server serves no other program, so
/// that nobody can resize the window meanwhile. Every other program waits for `work`, so it does no more than
/// what must see the size unchanged. Elsewhere `work` runs with the size that SDL knows.
bool withSizeHeld(SDL_Window* window, const std::function<bool(SDL_Point size)>& work);

}  // namespace kolvash
