// The play area's x scale for a stage: where the ruler's millimetres lie across the screen.
#pragma once

#include <cstdint>

struct RulerScale {
    double left;     // ruler x at the drawing area's left edge
    double width;    // ruler millimetres across the drawing area; negative when mirrored
    float imgOffset; // added to an x to centre a 32-pixel picture on it
};

// widthPx is the drawing width the scale spans and pxPerMm the stage's pixels per millimetre.
// Stage 2 is mirrored so that the ruler reads from the right; stage 3 starts at 40 mm.
inline RulerScale rulerScale(int16_t stage, double widthPx, int16_t pxPerMm) {
    const double span = widthPx / pxPerMm;
    const float half = 16.0f / static_cast<float>(pxPerMm);
    switch (stage) {
    case 2:
        return {span - 2, -span, half};
    case 3:
        return {40, span, -half};
    default:
        return {-2, span, -half};
    }
}
