// When the event loop should look for what an input method sent on a connection of its own.
#pragma once

#include "platform/Clock.h"

#include <SDL_events.h>

#include <optional>

namespace platform {

// SDL sleeps on the X connection alone, but an input method (IBus, fcitx5) answers over D-Bus:
// what it sends after the last key, the text being composed say, would wait unseen for the next
// X event. An answer is due after something the input method reacts to, so the loop looks often
// for a while after each such thing. An engine can also change with no input to the game at
// all, switched from its own panel say, and commit or drop what it composes; so while a
// composition shows, the loop looks now and then. Otherwise it sleeps until the next X event.
class InputMethodWatch {
public:
    // How long what an input method sends may wait at most before the game takes it in: well
    // under the time between two keys of a fast typist, and few wake-ups while a name is entered.
    static constexpr Micros kLookInterval = millis(20);

    // How long after the last input an answer of the input method is still awaited. Here IBus
    // with Anthy answered within 45 ms of a key with 8 or 32 busy loops on 8 processors, fcitx5
    // with Anthy and IBus with Mozc within 1 ms; an older machine under load may take ten times as
    // long, and a composition that came later would show only with the next key or motion. Looking
    // for 2 s after each input costs 100 wake-ups and leaves the idle name entry asleep.
    static constexpr Micros kAnswerWindow = millis(2000);

    // How often the loop looks while a composition shows and no answer is awaited: a switch
    // made on the input method's panel shows within half a second, for two wake-ups a second
    // while a composition stands untouched. With none shown, the loop does not look.
    static constexpr Micros kCompositionLookInterval = millis(500);

    // Something happened at now that the input method may answer: a key, a click, a
    // composition or a commit, the window getting or losing the keyboard, text input starting,
    // or a reset of the input method.
    void answerMayCome(Micros now) { lastCause_ = now; }

    // When the loop should next look; nothing while no answer can be due and no composition
    // shows.
    std::optional<Micros> nextLook(Micros now, bool compositionShown) const;

private:
    std::optional<Micros> lastCause_;
};

// Whether the input method may answer this event, while text input runs. Keys that the input
// method takes reach the program only as the X server's own events (SDL_SYSWMEVENT): SDL
// passes them to the input method and makes no key event of them.
bool inputMethodMayAnswer(const SDL_Event& event);

} // namespace platform
