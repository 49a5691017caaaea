// A FocusOut and a FocusIn, sent by the program to its own window through Xlib.
#include "platform/sdl/X11InputMethodFocus.h"

#include "platform/sdl/X11Handle.h"

#include <optional>

namespace platform {

void replayKeyboardFocus(SDL_Window* window) {
    const std::optional<X11Handle> x = x11HandleOf(window);
    if (!x) {
        return;
    }
    for (const int type : {FocusOut, FocusIn}) {
        XEvent event{};
        event.xfocus.type = type;
        event.xfocus.window = x->window;
        // The keyboard went to another top-level window and came back, as when the user
        // switches windows: SDL passes only such focus changes on to the input method.
        event.xfocus.mode = NotifyNormal;
        event.xfocus.detail = NotifyNonlinear;
        // With no event mask the event goes to the client that made the window, this program.
        XSendEvent(x->display, x->window, False, NoEventMask, &event);
    }
    XFlush(x->display);
}

} // namespace platform
