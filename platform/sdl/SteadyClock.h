// The real clock of the game: the machine's steady clock, which never jumps with the wall time.
#pragma once

#include "platform/Clock.h"

#include <chrono>

namespace platform {

class SteadyClock : public Clock {
public:
    Micros now() const override {
        const auto sinceStart = std::chrono::steady_clock::now().time_since_epoch();
        return std::chrono::duration_cast<std::chrono::microseconds>(sinceStart).count();
    }
};

} // namespace platform
