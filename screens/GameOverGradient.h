// The backdrop of the two result screens: one line per pixel row, shading evenly downward.
#pragma once

#include "platform/Color.h"

namespace platform {
class Surface;
}

// Draws a line across the whole drawing area at every whole y from 0 to its height in pixels,
// both ends included, into the persistent layer, so that later drawing lies above it and a
// clear leaves it. Row y takes the colour that colourOf gives for the shade y × 255 / height,
// rounded down: 0 on the top row, 255 at y = height. Persistent drawing is off afterwards.
void drawGradient(platform::Surface& surface, platform::Color (*colourOf)(int shade));
