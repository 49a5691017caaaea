// How long the event loop may sleep before the next timer falls due.
#pragma once

#include "platform/Clock.h"

#include <optional>

namespace platform {

// The timeout for SDL_WaitEventTimeout: -1 (until an event) without a deadline, else the time
// left rounded up to the whole millisecond and never below 0. Rounding down would wake the
// loop just before the deadline and make it spin through the last millisecond.
int waitMilliseconds(Micros now, std::optional<Micros> deadline);

} // namespace platform
