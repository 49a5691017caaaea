// Where the points label of a hit goes: beside the invader, on the side toward the middle.
#pragma once

#include <cstdint>

// x is the invader's ruler x, halfWidth half the play area's width in ruler millimetres and
// labelWidth the label's width in millimetres. The label keeps 12 pixels' worth of whole
// millimetres from x. In the mirrored stage 2 a control reaches from its left toward smaller x.
inline double pointsLabelLeft(int16_t stage, int16_t x, int16_t pxPerMm, int halfWidth,
                              double labelWidth) {
    const int gap = 12 / pxPerMm;
    if (stage == 2) {
        return x > halfWidth ? x - gap : x + gap + labelWidth;
    }
    // Stage 3's visible ruler starts at 40 mm.
    const int fromLeftEdge = stage == 3 ? x - 40 : x;
    return fromLeftEdge > halfWidth ? x - gap - labelWidth : x + gap;
}
