// The game's random generator: uniform values in [0, 1) that can be re-seeded from the clock.
#include "state/Random.h"

#include <utility>

namespace {

constexpr uint32_t kStateMask = (1u << 24) - 1;
constexpr uint32_t kMultiplier = 1140671485u;
constexpr uint32_t kIncrement = 12820163u;
constexpr uint32_t kStartState = 0x50000u;
constexpr float kStateRange = 16777216.0f;

// Spreads every bit of the reading over the result, so readings that differ only in their high
// bits (hours apart) still give different offsets.
uint64_t scramble(uint64_t reading) {
    reading ^= reading >> 30;
    reading *= 0xbf58476d1ce4e5b9ull;
    reading ^= reading >> 27;
    reading *= 0x94d049bb133111ebull;
    reading ^= reading >> 31;
    return reading;
}

} // namespace

Random::Random(std::function<int64_t()> clockMicros)
    : clockMicros_(std::move(clockMicros)), state_(kStartState) {}

float Random::next() {
    state_ = (state_ * kMultiplier + kIncrement) & kStateMask;
    return static_cast<float>(state_) / kStateRange;
}

void Random::randomize() {
    // The offset is even on purpose: stepping from x + 2h is the generator with the odd
    // increment 2h * multiplier + increment, which still runs through all 2^24 states. So a
    // re-seed and a draw repeated at one clock reading never fall into a short cycle.
    const uint32_t offset = static_cast<uint32_t>(scramble(static_cast<uint64_t>(clockMicros_())))
                            << 1;
    state_ = (state_ + offset) & kStateMask;
}
