// What the window manager is told about a window's frame, its place and the window it serves.
#pragma once

#include <SDL.h>

namespace platform {

// The buttons and frame a window offers, in the Motif hints that window managers honour: a
// title bar or none, and a close button only when the window may be closed. No window offers
// minimise, maximise or resizing. The place given for the window is that of its inner area,
// frame or not, so that screens line up as they are laid out.
void setFrameHints(SDL_Window* window, bool titleBar, bool closable);

// Makes the window a modal dialog of its owner: the window manager keeps it above the owner,
// and brings it forward with the keyboard when the owner is chosen. Set before the window shows.
void setModalOwner(SDL_Window* window, SDL_Window* owner);

// Moves the window's inner area to the place, whatever frame the window manager gives it.
void moveInnerArea(SDL_Window* window, int x, int y);

} // namespace platform
