// The shapes of wave the oscillators play.
#include "resources/wavgen/Waveform.h"

#include <cmath>
#include <numbers>

namespace wavgen {

double waveformValue(Waveform waveform, double phase) {
    // The fractional part keeps cycle in [0, 1) also for a negative phase: -0.25 becomes 0.75.
    const double cycle = phase - std::floor(phase);
    switch (waveform) {
    case Waveform::Sine:
        return std::sin(2.0 * std::numbers::pi * cycle);
    case Waveform::Triangle:
        // The triangle is -1 at cycle 0 and 1, and +1 at cycle 0.5.
        return 1.0 - 4.0 * std::abs(cycle - 0.5);
    case Waveform::Square:
        return cycle < 0.5 ? 1.0 : -1.0;
    }
    return 0.0;
}

} // namespace wavgen
