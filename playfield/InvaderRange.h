// The largest x a placement may draw an invader at, from the drawing width and the scale.
#pragma once

#include <cstdint>

// Whole centimetres, one centimetre short of the last visible one.
inline int16_t wholeCentimetreMaxX(int widthPx, int16_t pxPerMm) {
    return static_cast<int16_t>((widthPx / pxPerMm / 10 - 1) * 10);
}

// Any millimetre, a few short of the right edge so that the invader stays wholly in sight.
inline int16_t millimetreMaxX(int widthPx, int16_t pxPerMm) {
    return static_cast<int16_t>(widthPx / pxPerMm - pxPerMm);
}
