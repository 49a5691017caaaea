// Writes WM_NAME as a UTF-8 string straight through Xlib.
#include "platform/sdl/X11WindowName.h"

#include "platform/sdl/X11Handle.h"

namespace platform {

void setX11WindowName(SDL_Window* window, const std::string& utf8) {
    const std::optional<X11Handle> x = x11HandleOf(window);
    if (!x) {
        return;
    }
    XChangeProperty(x->display, x->window, XA_WM_NAME, atom(x->display, "UTF8_STRING"), 8,
                    PropModeReplace, reinterpret_cast<const unsigned char*>(utf8.data()),
                    static_cast<int>(utf8.size()));
    XFlush(x->display);
}

} // namespace platform
