// Whether a window that the game asked to take the keyboard took it, and when to ask again.
#pragma once

#include "platform/Clock.h"

#include <optional>

namespace platform {

// Where the keyboard is at a look, and whether the mouse is busy with a window manager.
struct KeyboardSeen {
    // The window that should hold the keyboard holds it.
    bool wantedHasIt = false;
    // The keyboard is in one of the game's own windows, the wanted one or another.
    bool inGame = false;
    // A mouse button is down, perhaps on a window's frame: while a press or a move of a frame
    // lasts, some window managers ignore every request for the keyboard.
    bool buttonHeld = false;
};

// A request for the keyboard is not a fact: a window manager may ignore it, most often while
// the child holds a mouse button on a frame as a new screen opens. After each request the game
// looks again a little later. While the keyboard is still in one of its own windows it asks
// again once no button is held, a few times at most; once the child has gone to another
// program it leaves the keyboard there. Every look is on the game's own clock, and the watch
// ends after a while even if a button stays down, so the loop never polls for long.
class KeyboardHandOver {
public:
    // The game has just asked for a window to take the keyboard: a new watch begins.
    void asked(Micros now);

    // Nothing is left to watch: the window took the keyboard, or it is gone.
    void end() { startedAt_.reset(); }

    bool watching() const { return startedAt_.has_value(); }

    // When the loop should wake to look again; nothing while no hand-over is watched.
    std::optional<Micros> nextLook() const;

    // Takes a look at the keyboard when one is due. True when the game should ask again now,
    // which this counts as one more request.
    bool askAgain(Micros now, const KeyboardSeen& seen);

private:
    std::optional<Micros> startedAt_;
    Micros nextLook_ = 0;
    int requests_ = 0;
};

} // namespace platform
