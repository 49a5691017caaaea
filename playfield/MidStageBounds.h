// Where stage 3 may put its red line and its invader, by level and ruler scale.
#pragma once

#include <cstdint>

// The visible ruler of stage 3 starts at 40 mm, so its ranges are those of stages 1 and 2
// moved along by 40.
struct MidStageBounds {
    int16_t maxX;        // the largest x the placement may draw
    int16_t redLineHigh; // the red line lies on a multiple of 10 from 50 up to this
    int16_t invaderLow;  // the smallest x an invader may get
    int16_t invaderStep; // invaders stand on multiples of this
};

// pxPerMm is the stage's scale (3, 4 or 5) and drawingWidth the play area's width in pixels
// less its border (636).
MidStageBounds midStageBounds(int16_t level, int16_t pxPerMm, int16_t drawingWidth);

// Level 2 asks for centimetres and millimetres, so its invader must stand at least 1 cm from
// the red line and off the whole centimetres; a draw that breaks this is drawn again.
bool midInvaderDrawnAgain(int16_t level, int16_t x, int16_t redLineX);
