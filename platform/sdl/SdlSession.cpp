// Starts SDL the way the game needs it and refuses the drivers that show nothing.
#include "platform/sdl/SdlSession.h"

#include "platform/sdl/X11Errors.h"

#include <SDL.h>

#include <cstdlib>
#include <string_view>

namespace platform {

namespace {

bool isRealDisplay(const char* driver) {
    if (!driver) {
        return false;
    }
    const std::string_view name(driver);
    return name != "offscreen" && name != "dummy";
}

// Windows need a desktop: an X server or a Wayland compositor. Without either, SDL would probe
// its drivers one by one, and some of them print complaints of their own.
bool desktopAnnounced() {
    return std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY");
}

constexpr const char* kNoDisplay = "no display found (is DISPLAY set?)";

} // namespace

std::unique_ptr<SdlSession> SdlSession::start(std::string& error) {
    // The game decides itself when it ends; closing a window is a request it may answer.
    SDL_SetHint(SDL_HINT_QUIT_ON_LAST_WINDOW_CLOSE, "0");
    // Since quit requests are ignored, SDL must not turn an interrupt or a terminate signal into
    // one: the signals keep their usual effect of ending the process.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // Windows keep the place they were created at only if SDL does not re-create them to put
    // an accelerated surface behind them.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    // A click that brings a window to the front also presses the button under it, as a child
    // expects; SDL would otherwise drop a click that comes with the window taking the focus.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // Text being composed longer than SDL's 32-byte event comes whole rather than cut short.
    SDL_SetHint(SDL_HINT_IME_SUPPORT_EXTENDED_TEXT, "1");
    if (!desktopAnnounced()) {
        error = kNoDisplay;
        return nullptr;
    }
    // The screens place their windows themselves, which only X11 lets a program do; a desktop
    // on Wayland runs an X server beside it. A user's own choice of driver still comes first.
    if (std::getenv("DISPLAY")) {
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
    }
    // Ours go in before SDL's: SDL puts back the handler it found before it closes its
    // connections, and a window may still be named in a message that the server takes late.
    handleX11Errors();
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        error = std::string(kNoDisplay) + ": " + SDL_GetError();
        return nullptr;
    }
    if (!isRealDisplay(SDL_GetCurrentVideoDriver())) {
        SDL_Quit();
        error = kNoDisplay;
        return nullptr;
    }
    return std::unique_ptr<SdlSession>(new SdlSession());
}

SdlSession::~SdlSession() {
    SDL_Quit();
}

} // namespace platform
