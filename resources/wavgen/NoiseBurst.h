// An unpitched sound: filtered noise shaped by an envelope, for bangs, clicks and explosions.
#pragma once

#include "resources/wavgen/AudioFormat.h"
#include "resources/wavgen/Envelope.h"

#include <cstdint>

namespace wavgen {

struct NoiseBurst {
    double startSeconds = 0.0;
    double seconds = 0.1;
    double volume = 0.5;
    double brightness = 1.0; // 1 keeps the full hiss; toward 0 it darkens into a rumble
    uint32_t seed = 1;
    Envelope envelope;
};

// Mixes the burst into the samples, lengthening them when the burst ends after them.
void addNoise(Samples& samples, const NoiseBurst& burst);

} // namespace wavgen
