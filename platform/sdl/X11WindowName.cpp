// Writes WM_NAME as a UTF-8 string straight through Xlib.
#include "platform/sdl/X11WindowName.h"

#include <SDL_syswm.h>

namespace platform {

void setX11WindowName(SDL_Window* window, const std::string& utf8) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) {
        return;
    }
    Display* display = info.info.x11.display;
    const Atom utf8String = XInternAtom(display, "UTF8_STRING", False);
    XChangeProperty(display, info.info.x11.window, XA_WM_NAME, utf8String, 8, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(utf8.data()),
                    static_cast<int>(utf8.size()));
    XFlush(display);
}

} // namespace platform
