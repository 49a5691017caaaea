// Rounds the time left until a deadline up to SDL's whole milliseconds.
#include "platform/sdl/WaitTimeout.h"

#include <algorithm>
#include <limits>

namespace platform {

int waitMilliseconds(Micros now, std::optional<Micros> deadline) {
    if (!deadline) {
        return -1;
    }
    const Micros left = *deadline - now;
    if (left <= 0) {
        return 0;
    }
    const Micros ms = (left + 999) / 1000;
    return static_cast<int>(std::min<Micros>(ms, std::numeric_limits<int>::max()));
}

} // namespace platform
