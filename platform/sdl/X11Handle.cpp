// Finds the display and window behind an SDL window, and whether a window manager runs there.
#include "platform/sdl/X11Handle.h"

namespace platform {

std::optional<X11Handle> x11HandleOf(SDL_Window* window) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) {
        return std::nullopt;
    }
    return X11Handle{info.info.x11.display, info.info.x11.window};
}

Atom atom(Display* display, const char* name) {
    return XInternAtom(display, name, False);
}

std::vector<unsigned long> readProperty32(Display* display, Window window, Atom property,
                                          Atom type) {
    Atom actualType = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long after = 0;
    unsigned char* value = nullptr;
    std::vector<unsigned long> items;
    if (XGetWindowProperty(display, window, property, 0, 64, False, type, &actualType, &format,
                           &count, &after, &value) == Success &&
        actualType == type && format == 32) {
        // Xlib hands 32-bit items over as longs.
        const auto* longs = reinterpret_cast<const unsigned long*>(value);
        items.assign(longs, longs + count);
    }
    if (value) {
        XFree(value);
    }
    return items;
}

// A window manager that follows the EWMH names a window of its own on the root window.
bool windowManagerRuns(Display* display) {
    return !readProperty32(display, DefaultRootWindow(display),
                           atom(display, "_NET_SUPPORTING_WM_CHECK"), XA_WINDOW)
                .empty();
}

} // namespace platform
