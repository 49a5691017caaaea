// What each tick of the pause after a hit does, by level.
#pragma once

#include <cstdint>

enum class AfterHitStep {
    Wait,              // nothing this tick
    HideBurst,         // the burst has shown long enough
    NextInvader,       // the pause is over
    HidePointsAndNext, // the last level also takes the points away before the next invader
};

// The last level's pause is 0.6 s, the others' 1.5 s, at 100 ms a tick.
inline AfterHitStep afterHitStep(int16_t level, int16_t tick) {
    if (level == 4) {
        return tick == 2   ? AfterHitStep::HideBurst
               : tick == 6 ? AfterHitStep::HidePointsAndNext
                           : AfterHitStep::Wait;
    }
    return tick == 3    ? AfterHitStep::HideBurst
           : tick == 15 ? AfterHitStep::NextInvader
                        : AfterHitStep::Wait;
}
