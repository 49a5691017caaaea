// _NET_WM_USER_TIME and _NET_ACTIVE_WINDOW, through Xlib.
#include "platform/sdl/X11Focus.h"

#include "platform/sdl/X11Handle.h"

namespace platform {

namespace {

// The source of an activation request: an application asking for one of its own windows.
constexpr long kFromApplication = 1;

} // namespace

std::optional<uint32_t> userInputTime(const SDL_Event& event) {
    if (event.type != SDL_SYSWMEVENT || event.syswm.msg->subsystem != SDL_SYSWM_X11) {
        return std::nullopt;
    }
    const XEvent& raw = event.syswm.msg->msg.x11.event;
    switch (raw.type) {
    case KeyPress:
        return static_cast<uint32_t>(raw.xkey.time);
    case ButtonPress:
        return static_cast<uint32_t>(raw.xbutton.time);
    default:
        return std::nullopt;
    }
}

void setUserTime(SDL_Window* window, uint32_t time) {
    const std::optional<X11Handle> x = x11HandleOf(window);
    if (!x) {
        return;
    }
    const long value = time;
    XChangeProperty(x->display, x->window, atom(x->display, "_NET_WM_USER_TIME"), XA_CARDINAL, 32,
                    PropModeReplace, reinterpret_cast<const unsigned char*>(&value), 1);
    XFlush(x->display);
}

void activateWindow(SDL_Window* window, std::optional<uint32_t> time) {
    const std::optional<X11Handle> x = x11HandleOf(window);
    if (!x || !windowManagerRuns(x->display)) {
        SDL_RaiseWindow(window);
        SDL_SetWindowInputFocus(window);
        return;
    }
    if (!time) {
        return;
    }
    XEvent request{};
    request.xclient.type = ClientMessage;
    request.xclient.window = x->window;
    request.xclient.message_type = atom(x->display, "_NET_ACTIVE_WINDOW");
    request.xclient.format = 32;
    request.xclient.data.l[0] = kFromApplication;
    request.xclient.data.l[1] = *time;
    XSendEvent(x->display, DefaultRootWindow(x->display), False,
               SubstructureRedirectMask | SubstructureNotifyMask, &request);
    XFlush(x->display);
}

} // namespace platform
