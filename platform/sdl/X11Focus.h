// Giving a window the keyboard the way a window manager that guards against focus stealing
// accepts: on behalf of the user's latest key press or click, with its X server time.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <optional>

namespace platform {

// The X server time of a key press or mouse click that the event carries; SDL hands the raw X
// events on only while SDL_SYSWMEVENT is enabled.
std::optional<uint32_t> userInputTime(const SDL_Event& event);

// Tells the window manager, before the window shows, which user input opened it, so that the
// new window may take the keyboard from the window the user was typing into.
void setUserTime(SDL_Window* window, uint32_t time);

// Brings the window forward with the keyboard. Under a window manager this asks it to activate
// the window on behalf of the user's input at the given time; before any input there is nothing
// to ask on behalf of, and the window manager alone decides whether a window that appears takes
// the keyboard. On a bare X server the window is raised and focused directly.
void activateWindow(SDL_Window* window, std::optional<uint32_t> time);

} // namespace platform
