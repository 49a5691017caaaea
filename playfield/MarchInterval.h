// How long an invader waits before its next step down, worked out anew at every step.
#pragma once

#include <cmath>
#include <cstdint>

// height is the invader's height before the step. The first rule that applies wins: the
// stage's last invader, the last level, a score within 30 of a whole hundred, invaders left.
inline int marchInterval(int16_t height, int16_t rest, int16_t level, bool designated,
                         int32_t score) {
    if (rest == 1) {
        return height / 3;
    }
    if (level == 4) {
        return designated ? static_cast<int>(std::floor(height * 1.5)) : height * 2;
    }
    if (score % 100 <= 30) {
        return height * 4;
    }
    switch (rest) {
    case 3:
        return height / 2;
    case 5:
    case 7:
        return height;
    default:
        return height * 4;
    }
}
