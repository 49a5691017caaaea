// The ranges of stage 3's red line and invader.
#include "playfield/MidStageBounds.h"

#include "playfield/InvaderRange.h"

#include <cstdlib>

namespace {

constexpr int16_t kVisibleStart = 40;

} // namespace

MidStageBounds midStageBounds(int16_t level, int16_t pxPerMm, int16_t drawingWidth) {
    if (level == 1) {
        // Level 1 asks for whole centimetres, so invaders stand on multiples of 10 from 50, and
        // the red line may reach maxX itself.
        const auto maxX =
            static_cast<int16_t>(wholeCentimetreMaxX(drawingWidth, pxPerMm) + kVisibleStart);
        return {maxX, maxX, 50, 10};
    }
    const auto maxX = static_cast<int16_t>(millimetreMaxX(drawingWidth, pxPerMm) + kVisibleStart);
    // At scale 4, 636 / 4 - 4 = 155, plus 40 gives maxX 195, and the red line stops at 190.
    return {maxX, static_cast<int16_t>(maxX / 10 * 10), 41, 1};
}

bool midInvaderDrawnAgain(int16_t level, int16_t x, int16_t redLineX) {
    return level == 2 && (std::abs(x - redLineX) < 10 || x % 10 == 0);
}
