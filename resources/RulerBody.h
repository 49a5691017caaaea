// The ruler's glossy yellow body: its colour row by row from its top edge, and painting it.
#pragma once

#include "platform/Color.h"
#include "platform/Picture.h"

namespace resources {

// Pure yellow, except a lighter stripe in rows 3 to 30 that ramps smoothly toward white and
// back, whitest in rows 10 to 20, so the ruler looks like shiny plastic.
platform::Color rulerBodyColor(int rowFromTop);

// Paints the ruler's body across the whole width of the picture, from row top to its bottom.
void paintRulerBody(platform::Picture& picture, int top);

} // namespace resources
