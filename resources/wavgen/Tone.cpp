// A pitched sound: one oscillator with a pitch glide, a vibrato and an envelope.
#include "resources/wavgen/Tone.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace wavgen {

void addTone(Samples& samples, const Tone& tone) {
    const size_t first = sampleCount(tone.startSeconds);
    const size_t count = sampleCount(tone.seconds);
    samples.resize(std::max(samples.size(), first + count), 0.0f);
    const double glide = tone.endHz / tone.startHz;
    double phase = 0.0;
    for (size_t i = 0; i < count; ++i) {
        const double time = static_cast<double>(i) / kSampleRate;
        const double wobble =
            1.0 + tone.vibratoDepth * std::sin(2.0 * std::numbers::pi * tone.vibratoHz * time);
        const double hz = tone.startHz * std::pow(glide, time / tone.seconds) * wobble;
        const double value = waveformValue(tone.waveform, phase) * tone.volume *
                             tone.envelope.gain(time, tone.seconds);
        samples[first + i] += static_cast<float>(value);
        // Accumulating the phase keeps the wave continuous while the pitch changes.
        phase += hz / kSampleRate;
    }
}

} // namespace wavgen
