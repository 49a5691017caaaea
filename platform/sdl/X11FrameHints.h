// What the window manager is told about a window's frame, its place and the window it serves.
#pragma once

#include <SDL.h>

namespace platform {

// The buttons and frame a window offers, in the Motif hints that window managers honour: a
// title bar or none, and a close button only when the window may be closed. No window offers
// minimise, maximise or resizing. The place given for the window is that of its inner area,
// frame or not, so that screens line up as they are laid out.
void setFrameHints(SDL_Window* window, bool titleBar, bool closable);

// Makes the window a dialog of its owner, which the window manager keeps above the owner. Set
// before the window shows.
void setOwner(SDL_Window* window, SDL_Window* owner);

// Makes a dialog modal: the window manager brings it forward with the keyboard when its owner is
// chosen. Before or after the window shows.
void makeModal(SDL_Window* window);

// Moves the window's inner area to the place, whatever frame the window manager gives it.
void moveInnerArea(SDL_Window* window, int x, int y);

} // namespace platform
