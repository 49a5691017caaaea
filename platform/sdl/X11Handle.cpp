// Finds the display and window behind an SDL window, whether a window manager runs there, and
// speaks to it.
#include "platform/sdl/X11Handle.h"

#include <algorithm>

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

void sendToWindowManager(const X11Handle& x, Atom message, std::initializer_list<long> data) {
    XEvent request{};
    request.xclient.type = ClientMessage;
    request.xclient.window = x.window;
    request.xclient.message_type = message;
    request.xclient.format = 32;
    std::copy(data.begin(), data.end(), request.xclient.data.l);
    XSendEvent(x.display, DefaultRootWindow(x.display), False,
               SubstructureRedirectMask | SubstructureNotifyMask, &request);
    XFlush(x.display);
}

void addWindowState(const X11Handle& x, Atom state, bool shown) {
    const Atom property = atom(x.display, "_NET_WM_STATE");
    if (shown) {
        // A request that adds the state named.
        constexpr long kAddState = 1;
        sendToWindowManager(x, property, {kAddState, static_cast<long>(state)});
        return;
    }
    std::vector<unsigned long> states = readProperty32(x.display, x.window, property, XA_ATOM);
    states.push_back(state);
    XChangeProperty(x.display, x.window, property, XA_ATOM, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(states.data()),
                    static_cast<int>(states.size()));
    XFlush(x.display);
}

} // namespace platform
