// What each tick of the "ステージ クリア" message does.
#pragma once

#include <cstdint>

enum class ClearMessageStep {
    Nothing,
    FirstShow, // show the message and play the stage-clear jingle
    Show,
    Hide,
    HandOver, // open the next stage's briefing
};

// The message blinks three times over 16 ticks: shown from tick 1 to 4, 6 to 9 and 11 to 14,
// then the briefing comes at tick 16.
ClearMessageStep clearMessageStep(int16_t tick);
