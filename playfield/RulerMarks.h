// How far the ruler's marks run: each series goes a little past the visible part.
#pragma once

#include "state/Numbers.h"

#include <cstdint>

struct RulerMarks {
    double end;        // the x up to which the joining lines run
    int16_t lastMm;    // the last millimetre tick
    int16_t last5Mm;   // the last 5-mm tick
    int16_t lastCm;    // the last centimetre tick
    int16_t last50Mm;  // the last red dot
    int16_t last100Mm; // the last ornament
};

// For the scale of a stage (its left and width in ruler millimetres, negative when mirrored).
inline RulerMarks rulerMarks(int16_t stage, double scaleLeft, double scaleWidth) {
    double end = scaleWidth;
    if (stage == 2) {
        end = -scaleWidth;
    } else if (stage == 3) {
        end = scaleLeft + scaleWidth;
    }
    const auto n = static_cast<int16_t>(roundHalfEven(end));
    const auto beyond = [n](int step) {
        return static_cast<int16_t>((n / step + 1) * step);
    };
    return {end, n, beyond(5), beyond(10), beyond(50), beyond(100)};
}
