// The largest number each input box takes in a level; a number above it empties the box.
#pragma once

#include <cstdint>

// box 0 is the centimetre box, box 1 the millimetre box.
inline bool digitBoxOverLimit(int16_t level, int box, int value) {
    if (box == 0) {
        return value > 99;
    }
    if (level == 2 || level == 4) {
        return value > 9;
    }
    return level == 3 && value > 999;
}
