// A clock for tests that stands still until the test moves it, and counts how often it is read.
#pragma once

#include <cstdint>
#include <functional>

struct ManualClock {
    int64_t nowMicros = 0;
    int reads = 0;

    // The reading function handed to the random generator; it must not outlive the clock.
    std::function<int64_t()> reader() {
        return [this] {
            ++reads;
            return nowMicros;
        };
    }
};
