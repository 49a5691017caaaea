// The shapes of wave the oscillators play.
#pragma once

namespace wavgen {

enum class Waveform {
    Sine,     // pure and soft
    Triangle, // a little brighter, like a toy flute
    Square,   // bright and buzzy, like an old game console; use it quietly
};

// The wave's value from -1 to 1 at a phase counted in whole cycles.
double waveformValue(Waveform waveform, double phase);

} // namespace wavgen
