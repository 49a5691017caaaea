// The window's name as older X tools and window managers read it.
#pragma once

#include <SDL.h>

#include <string>

namespace platform {

// SDL writes the old WM_NAME property in the locale's character set, which turns a Japanese
// title into nonsense under a C locale; the UTF-8 name it writes beside it is only read by
// newer tools. This writes WM_NAME as UTF-8 too, so every tool finds the window by its name.
// It does nothing on a display that is not X11.
void setX11WindowName(SDL_Window* window, const std::string& utf8);

} // namespace platform
