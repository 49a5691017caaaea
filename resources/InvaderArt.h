// The invader's shapes as pixel grids ('.' empty, '#' body, 'o' eye) and the colours they take.
#pragma once

#include "resources/PixelGrid.h"

#include <array>

namespace resources {

enum class InvaderShape {
    ArmsDown, // first walking pose, 32 × 32
    ArmsUp,   // second walking pose, 32 × 32
    Burst,    // the explosion of a hit, 32 × 32, no eyes
    Waving,   // one arm up and a smile, 32 × 32
    Small,    // a 22 × 16 invader for icons and the title's decoration
};

PixelRows invaderGrid(InvaderShape shape);

// The colours of an invader grid: the body in its colour, black eyes, the background around it.
std::array<PaletteEntry, 3> invaderPalette(platform::Color body, platform::Color background);

// Stamps the small invader onto a picture with its top-left corner at (left, top), in the body
// colour with black eyes, leaving the picture around it as it was.
void stampSmallInvader(platform::Picture& target, int left, int top, platform::Color body);

} // namespace resources
