// Making SDL tell the input method that the window lost the keyboard and took it back.
#pragma once

#include <SDL.h>

namespace platform {

// SDL passes the window's keyboard focus on to the input method only when the X server reports
// that it changed, and offers no call of its own for it. This hands the window a FocusOut and
// a FocusIn event as if the X server had sent them; SDL reads them like real ones and tells the
// input method, which then puts away its conversion list. The events go to this program alone:
// the X server's focus stays where it is and a window manager sees nothing of them. It does
// nothing on a display that is not X11.
void replayKeyboardFocus(SDL_Window* window);

} // namespace platform
