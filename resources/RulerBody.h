// The colour of the ruler's glossy yellow body, row by row from its top edge.
#pragma once

#include "platform/Color.h"

namespace resources {

// Pure yellow, except a lighter stripe in rows 3 to 30 that ramps smoothly toward white and
// back, whitest in rows 10 to 20, so the ruler looks like shiny plastic.
platform::Color rulerBodyColor(int rowFromTop);

} // namespace resources
