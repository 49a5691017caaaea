// Where the program's time comes from: the real steady clock, or a virtual one in tests.
#pragma once

#include <cstdint>

namespace platform {

// Microseconds since an arbitrary start; only differences matter.
using Micros = int64_t;

constexpr Micros millis(int64_t ms) {
    return ms * 1000;
}

class Clock {
public:
    virtual ~Clock() = default;
    virtual Micros now() const = 0;
};

} // namespace platform
