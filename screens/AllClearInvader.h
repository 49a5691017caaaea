// The invader the all-clear screen paints: 11 × 8 cells of 4 × 4 pixels, in two poses.
#pragma once

#include "platform/Color.h"

#include <span>

namespace platform {
class Surface;
}

// A block of filled cells: columns from column to column + columns - 1, rows likewise.
struct CellRun {
    int column = 0;
    int row = 0;
    int columns = 1;
    int rows = 1;
};

inline constexpr int kAllClearInvaderCell = 4;

// The filled boxes of a pose: 0 arms raised (14 boxes), 1 arms lowered (16 boxes). Throws
// std::out_of_range for any other pose.
std::span<const CellRun> allClearInvaderRuns(int pose);

// Paints the pose with its top-left corner at (x, y) as filled boxes in one colour, above the
// surface's persistent layer. Uses and leaves the surface's fill colour and fill style.
void paintAllClearInvader(platform::Surface& surface, int pose, int x, int y,
                          platform::Color colour);
