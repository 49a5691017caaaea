// Looks after each request for the keyboard, and asks again once the window manager can act.
#include "platform/sdl/KeyboardHandOver.h"

namespace platform {

namespace {

// The time a window manager gets to act on a request before the game looks whether it took.
constexpr Micros kTimeToAct = millis(200);
// How soon the game notices that a held button has come up, and asks then.
constexpr Micros kReleaseLook = millis(100);
// Requests in one hand-over, the first included: a window manager that refuses them all keeps
// refusing, and the game stops asking.
constexpr int kMostRequests = 5;
// A button held longer than this on a frame does not keep the loop looking.
constexpr Micros kLongestWatch = millis(30'000);

} // namespace

void KeyboardHandOver::asked(Micros now) {
    startedAt_ = now;
    nextLook_ = now + kTimeToAct;
    requests_ = 1;
}

std::optional<Micros> KeyboardHandOver::nextLook() const {
    if (!watching()) {
        return std::nullopt;
    }
    return nextLook_;
}

bool KeyboardHandOver::askAgain(Micros now, const KeyboardSeen& seen) {
    if (!watching() || now < nextLook_) {
        return false;
    }
    if (seen.wantedHasIt || !seen.inGame || now - *startedAt_ >= kLongestWatch) {
        end();
        return false;
    }
    if (seen.buttonHeld) {
        nextLook_ = now + kReleaseLook;
        return false;
    }
    if (requests_ >= kMostRequests) {
        end();
        return false;
    }
    ++requests_;
    nextLook_ = now + kTimeToAct;
    return true;
}

} // namespace platform
