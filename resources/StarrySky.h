// Paints a night sky: a gentle colour gradient scattered with stars.
#pragma once

#include "platform/Picture.h"

#include <cstdint>

namespace resources {

struct SkyLook {
    platform::Color zenith;  // colour of the top row
    platform::Color horizon; // colour of the sky's bottom row
    int starCount = 0;
    uint32_t seed = 1; // the same seed always gives the same stars
};

// Paints rows 0 to height - 1 of the picture.
void drawStarrySky(platform::Picture& target, int height, const SkyLook& look);

} // namespace resources
