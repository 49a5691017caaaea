// The format every sound effect is made in: mono samples from -1 to 1 at 22050 Hz.
#pragma once

#include <cmath>
#include <vector>

namespace wavgen {

constexpr int kSampleRate = 22050;

using Samples = std::vector<float>;

// The number of whole samples that fit in a stretch of time.
inline size_t sampleCount(double seconds) {
    return seconds <= 0.0 ? 0 : static_cast<size_t>(std::lround(seconds * kSampleRate));
}

} // namespace wavgen
