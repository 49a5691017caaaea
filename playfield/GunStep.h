// How far the gun has travelled after its next step toward the typed length.
#pragma once

#include <cstdint>

// Whole centimetres first, 10 mm a step, then the last millimetres one by one; the gun never
// passes the typed length.
inline int16_t nextGunDistance(int16_t travelled, int16_t typed) {
    const int step = travelled / 10 != typed / 10 ? 10 : 1;
    return static_cast<int16_t>(travelled + step);
}
