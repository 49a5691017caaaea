// The game's random generator: uniform values in [0, 1) that can be re-seeded from the clock.
#pragma once

#include <cstdint>
#include <functional>

// A 24-bit linear congruential generator of the classic BASIC kind. Every run starts from the
// same state, so the first draws of a run are always the same until the first re-seed.
class Random {
public:
    // The clock gives the current time in microseconds; tests hand in a virtual clock.
    explicit Random(std::function<int64_t()> clockMicros);

    // Steps the generator and returns a multiple of 1 / 2^24 in [0, 1).
    float next();

    // Mixes the clock's reading into the state without throwing the state away, so two draws at
    // the same reading still differ and a frozen clock still reaches every state.
    void randomize();

private:
    std::function<int64_t()> clockMicros_;
    uint32_t state_;
};
