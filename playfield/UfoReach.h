// Whether a beam takes the UFO: it must pass within the UFO's reach of its x.
#pragma once

#include "state/Numbers.h"

#include <cstdint>
#include <cstdlib>

// Half the UFO picture's width in ruler millimetres, rounded and then halved: 5, 4 or 3 mm.
inline int16_t ufoReach(int16_t pxPerMm) {
    return static_cast<int16_t>(static_cast<int>(roundHalfEven(32.0 / pxPerMm)) / 2);
}

// Only a UFO in flight can be hit (ufoTargetX is 0 while none flies): a parked or departed UFO
// waits at x -20 or -30, where a beam that travels left past the ruler's zero could otherwise
// score a bonus for a UFO that is not there.
inline bool beamHitsUfo(int16_t targetX, int16_t ufoX, int16_t ufoTargetX, int16_t pxPerMm) {
    return ufoTargetX != 0 && std::abs(ufoX - targetX) < ufoReach(pxPerMm);
}
