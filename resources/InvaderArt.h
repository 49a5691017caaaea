// The invader's shapes as pixel grids: '.' empty, '#' body, 'o' eye.
#pragma once

#include "resources/PixelGrid.h"

namespace resources {

enum class InvaderShape {
    ArmsDown, // first walking pose, 32 × 32
    ArmsUp,   // second walking pose, 32 × 32
    Burst,    // the explosion of a hit, 32 × 32, no eyes
    Waving,   // one arm up and a smile, 32 × 32
    Small,    // a 22 × 16 invader for icons and the title's decoration
};

PixelRows invaderGrid(InvaderShape shape);

} // namespace resources
