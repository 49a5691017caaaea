// What each tick of the shake after a miss does, by level.
#pragma once

#include <cstdint>

enum class AfterMissStep {
    Wait,     // nothing this tick
    JumpUp,   // the play area 2 pixels up
    JumpDown, // and 2 pixels back down
    Settle,   // the play area back at its own place
    Reopen,   // the shake is over and input opens again
};

// Four jumps up and back, then a rest; 0.9 s in all, 0.4 s in the last level, 50 ms a tick.
inline AfterMissStep afterMissStep(int16_t level, int16_t tick) {
    const int jumps = level == 4 ? 4 : 8;
    const int settle = level == 4 ? 5 : 9;
    const int reopen = level == 4 ? 8 : 18;
    if (tick >= 1 && tick <= jumps) {
        return tick % 2 == 1 ? AfterMissStep::JumpUp : AfterMissStep::JumpDown;
    }
    if (tick == settle) {
        return AfterMissStep::Settle;
    }
    return tick == reopen ? AfterMissStep::Reopen : AfterMissStep::Wait;
}
