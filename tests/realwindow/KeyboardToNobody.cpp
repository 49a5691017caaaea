// Sets the X server's keyboard focus to None, as another program on the desktop may do, so that
// no window holds the keyboard. Run by a check, on the display that DISPLAY names.
#include <X11/Xlib.h>

#include <cstdio>

int main() {
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "keyboard_to_nobody: cannot open the display\n");
        return 1;
    }
    XSetInputFocus(display, None, RevertToNone, CurrentTime);
    // The request has been served once the server has answered the one after it.
    XSync(display, False);
    XCloseDisplay(display);
    return 0;
}
