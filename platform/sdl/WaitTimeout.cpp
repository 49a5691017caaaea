// Splits the time left until a deadline into SDL's whole milliseconds and the fraction left.
#include "platform/sdl/WaitTimeout.h"

#include <algorithm>
#include <limits>

namespace platform {

WaitPlan planWait(Micros now, std::optional<Micros> deadline) {
    if (!deadline) {
        return WaitPlan{-1, 0};
    }
    const Micros left = *deadline - now;
    if (left <= 0) {
        return WaitPlan{0, 0};
    }
    const Micros wholeMs = std::min<Micros>(left / 1000, std::numeric_limits<int>::max());
    return WaitPlan{static_cast<int>(wholeMs), left % 1000};
}

} // namespace platform
