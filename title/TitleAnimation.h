// The title's little show: a cyan and a green invader walk in place and burst in turn.
#pragma once

#include <cstdint>

// One invader image at one step: whether it shows, and which frame (0, 1 walking, 2 burst).
struct InvaderShown {
    bool visible = false;
    int frame = 0;
};

struct TitleFrame {
    InvaderShown cyan;
    InvaderShown green;
};

// The show takes 28 steps of 400 ms and then starts again.
constexpr int16_t kTitleSteps = 28;

// What the two images show at a step from 1 to 28. A hidden image keeps its last picture, so
// its frame does not matter.
TitleFrame titleFrame(int16_t step);
