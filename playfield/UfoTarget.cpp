// The rule for the UFO's hover mark.
#include "playfield/UfoTarget.h"

#include <algorithm>
#include <cstdlib>

// Both sides are tested with a strict ">", so a target on the red line is not on the invader's
// side and fails anyway. With the red line at 0 and the invader at 120: 130 passes (10 mm off),
// 125 fails the distance, and 60 passes because 60 > 0 matches 120 > 0.
bool ufoTargetQualifies(int16_t target, int16_t invaderX, int16_t redLineX) {
    const bool sameSide = (target > redLineX) == (invaderX > redLineX);
    return std::abs(target - invaderX) >= 10 && target != redLineX && sameSide;
}

bool ufoTargetExists(int16_t highest, const std::array<int16_t, 3>& invadersX, int16_t redLineX) {
    // The marks step by 10 from 60 up to highest inclusive. If highest is below 60, the loop never
    // runs and the result is false.
    for (int mark = kUfoLowestTarget; mark <= highest; mark += 10) {
        const auto target = static_cast<int16_t>(mark);
        // The free-place test looks at all three invaders, but the distance and side rule only
        // looks at invader 0.
        if (std::ranges::find(invadersX, target) == invadersX.end() &&
            ufoTargetQualifies(target, invadersX[0], redLineX)) {
            return true;
        }
    }
    return false;
}
