// White noise from a fixed seed, so every build writes the very same sound files.
#pragma once

#include <cstdint>

namespace wavgen {

class NoiseSource {
public:
    explicit NoiseSource(uint32_t seed) : state_(seed) {}

    // The next noise value, evenly spread from -1 to 1.
    double next();

private:
    uint32_t state_;
};

} // namespace wavgen
