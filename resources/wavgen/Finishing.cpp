// The last step of every sound effect: a safe loudness and soft edges.
#include "resources/wavgen/Finishing.h"

#include <algorithm>
#include <cmath>

namespace wavgen {

namespace {

constexpr double kFadeInSeconds = 0.002;
constexpr double kFadeOutSeconds = 0.005;

float peakOf(const Samples& samples) {
    float peak = 0.0f;
    for (const float sample : samples) {
        peak = std::max(peak, std::abs(sample));
    }
    return peak;
}

} // namespace

void finishSound(Samples& samples) {
    const float peak = peakOf(samples);
    if (peak > 0.0f) {
        const auto gain = static_cast<float>(kFinishedPeak / peak);
        std::ranges::transform(samples, samples.begin(), [gain](float s) { return s * gain; });
    }
    // Short sounds get shorter fades, so a fade never eats more than a quarter of the sound.
    const size_t limit = samples.size() / 4;
    const size_t fadeIn = std::min(sampleCount(kFadeInSeconds), limit);
    const size_t fadeOut = std::min(sampleCount(kFadeOutSeconds), limit);
    for (size_t i = 0; i < fadeIn; ++i) {
        samples[i] *= static_cast<float>(i) / static_cast<float>(fadeIn);
    }
    for (size_t i = 0; i < fadeOut; ++i) {
        samples[samples.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(fadeOut);
    }
}

} // namespace wavgen
