// Looks often for an input method's answer for a while after each input it may answer.
#include "platform/sdl/InputMethodWatch.h"

#include <SDL_syswm.h>

#include <algorithm>

namespace platform {

std::optional<Micros> InputMethodWatch::nextLook(Micros now, bool compositionShown) const {
    if (lastCause_ && now < *lastCause_ + kAnswerWindow) {
        return std::min(now + kLookInterval, *lastCause_ + kAnswerWindow);
    }
    if (compositionShown) {
        return now + kCompositionLookInterval;
    }
    return std::nullopt;
}

bool inputMethodMayAnswer(const SDL_Event& event) {
    switch (event.type) {
    case SDL_SYSWMEVENT: {
        const SDL_SysWMmsg* message = event.syswm.msg;
        if (!message || message->subsystem != SDL_SYSWM_X11) {
            return false;
        }
        const int type = message->msg.x11.event.type;
        return type == KeyPress || type == KeyRelease;
    }
    case SDL_KEYDOWN:
    case SDL_KEYUP:
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
    case SDL_TEXTEDITING:
    case SDL_TEXTEDITING_EXT:
    case SDL_TEXTINPUT:
        return true;
    case SDL_WINDOWEVENT:
        // The window taking or losing the keyboard tells the input method, which answers: with
        // its state, or by committing or dropping what it composes.
        return event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED ||
               event.window.event == SDL_WINDOWEVENT_FOCUS_LOST;
    default:
        return false;
    }
}

} // namespace platform
