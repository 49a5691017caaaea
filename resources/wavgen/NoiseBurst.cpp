// An unpitched sound: filtered noise shaped by an envelope.
#include "resources/wavgen/NoiseBurst.h"

#include "resources/wavgen/NoiseSource.h"

#include <algorithm>

namespace wavgen {

void addNoise(Samples& samples, const NoiseBurst& burst) {
    const size_t first = sampleCount(burst.startSeconds);
    const size_t count = sampleCount(burst.seconds);
    samples.resize(std::max(samples.size(), first + count), 0.0f);
    NoiseSource noise(burst.seed);
    // A one-pole low-pass filter: each output moves part of the way toward the new noise value.
    double filtered = 0.0;
    for (size_t i = 0; i < count; ++i) {
        const double time = static_cast<double>(i) / kSampleRate;
        filtered += burst.brightness * (noise.next() - filtered);
        samples[first + i] +=
            static_cast<float>(filtered * burst.volume * burst.envelope.gain(time, burst.seconds));
    }
}

} // namespace wavgen
