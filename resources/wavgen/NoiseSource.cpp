// White noise from a fixed seed.
#include "resources/wavgen/NoiseSource.h"

namespace wavgen {

double NoiseSource::next() {
    // The classic 32-bit linear congruential step; its top 24 bits are random enough for hiss.
    state_ = state_ * 1664525u + 1013904223u;
    const double unit = static_cast<double>(state_ >> 8) / static_cast<double>(1u << 24);
    return unit * 2.0 - 1.0;
}

} // namespace wavgen
