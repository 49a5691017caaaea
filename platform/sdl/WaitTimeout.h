// How long the event loop may sleep before the next timer falls due.
#pragma once

#include "platform/Clock.h"

#include <optional>

namespace platform {

// SDL waits for events in whole milliseconds. The loop waits for events through the whole
// milliseconds left, then sleeps the fraction of a millisecond that remains, so a timer fires
// on time without the loop ever polling.
struct WaitPlan {
    // For SDL_WaitEventTimeout: -1 waits until an event, 0 means no event wait at all.
    int eventMilliseconds = 0;
    // The rest, under a millisecond, slept after an event wait that brought no event.
    Micros fraction = 0;
};

WaitPlan planWait(Micros now, std::optional<Micros> deadline);

} // namespace platform
