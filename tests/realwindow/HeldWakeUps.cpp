// Holds each of SDL's wake-up messages back until the next one, as a busy X server may serve it.
//
// Loaded into the game with LD_PRELOAD by a check. SDL wakes its own wait for events by sending
// a _SDL_WAKEUP client message to one of the game's windows, on a second X connection. A busy X
// server may serve the game's closing of that window on the main connection first, and the
// message then names a window that has gone. Holding each message back until the next one is
// sent, and the last one until its connection closes, makes that late arrival certain.
#include <X11/Xlib.h>
#include <dlfcn.h>

#include <mutex>
#include <optional>
#include <utility>

namespace {

struct HeldMessage {
    Display* display;
    Window window;
    Bool propagate;
    long eventMask;
    XEvent event;
};

std::mutex heldLock;
std::optional<HeldMessage> held;

// The function of that name in the libraries loaded after this one: Xlib's own.
template <typename Function> Function* xlibOwn(const char* name) {
    return reinterpret_cast<Function*>(dlsym(RTLD_NEXT, name));
}

Status sendNow(HeldMessage& message) {
    static auto* const send = xlibOwn<decltype(XSendEvent)>("XSendEvent");
    return send(message.display, message.window, message.propagate, message.eventMask,
                &message.event);
}

bool isWakeUp(Display* display, const XEvent& event) {
    return event.type == ClientMessage &&
           event.xclient.message_type == XInternAtom(display, "_SDL_WAKEUP", True);
}

// Holds the message in place of the one held so far, which it gives back.
std::optional<HeldMessage> holdInstead(const HeldMessage& message) {
    const std::lock_guard lock(heldLock);
    return std::exchange(held, message);
}

// Takes out the message held for the connection, if there is one.
std::optional<HeldMessage> takeHeldFor(Display* display) {
    const std::lock_guard lock(heldLock);
    if (!held || held->display != display) {
        return std::nullopt;
    }
    return std::exchange(held, std::nullopt);
}

} // namespace

extern "C" Status XSendEvent(Display* display, Window window, Bool propagate, long eventMask,
                             XEvent* event) {
    HeldMessage message{display, window, propagate, eventMask, *event};
    if (!isWakeUp(display, *event)) {
        return sendNow(message);
    }
    if (std::optional<HeldMessage> previous = holdInstead(message)) {
        sendNow(*previous);
    }
    // Xlib answers a request it has queued with a non-zero status, and so does this one.
    return 1;
}

extern "C" int XCloseDisplay(Display* display) {
    static auto* const close = xlibOwn<decltype(XCloseDisplay)>("XCloseDisplay");
    if (std::optional<HeldMessage> last = takeHeldFor(display)) {
        sendNow(*last);
    }
    return close(display);
}
