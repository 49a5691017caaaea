// The display and window behind an SDL window, for the files that speak to X11 directly.
#pragma once

#include <SDL.h>
#include <SDL_syswm.h>

#include <initializer_list>
#include <optional>
#include <vector>

namespace platform {

struct X11Handle {
    Display* display = nullptr;
    Window window = None;
};

// Nothing when the window does not live on an X server.
std::optional<X11Handle> x11HandleOf(SDL_Window* window);

Atom atom(Display* display, const char* name);

// The items of a property made of 32-bit values of the type, or none when it is not set so.
std::vector<unsigned long> readProperty32(Display* display, Window window, Atom property,
                                          Atom type);

// Whether a window manager runs on the display, as the EWMH check window on the root tells.
bool windowManagerRuns(Display* display);

// Sends the window manager a request about the window, through the root window.
void sendToWindowManager(const X11Handle& x, Atom message, std::initializer_list<long> data);

// Adds a state to the window's _NET_WM_STATE: to the states it starts with, keeping those SDL set
// there, while it is not shown; by a request to the window manager once it is.
void addWindowState(const X11Handle& x, Atom state, bool shown);

} // namespace platform
