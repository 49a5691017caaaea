// Giving a window the keyboard the way a window manager that guards against focus stealing
// accepts it: with an X server time later than any input the window manager has seen.
#pragma once

#include <SDL.h>

namespace platform {

// Tells the window manager, before the window shows, that the window comes after everything the
// user has done so far, so that it takes the keyboard as it appears.
void markWindowAsNewest(SDL_Window* window);

// Brings the window forward with the keyboard. Under a window manager this asks it to activate
// the window; on a bare X server the window is raised and focused directly.
void activateWindow(SDL_Window* window);

} // namespace platform
