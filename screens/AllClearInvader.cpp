// The all-clear invader's two poses as boxes of cells, and painting one onto a screen.
#include "screens/AllClearInvader.h"

#include "platform/Surface.h"

#include <array>
#include <stdexcept>

namespace {

// Arms raised, the shape of the briefing's points-table icons:
//   ...X...X...
//   X..X...X..X
//   X.XXXXXXX.X
//   X.X.XXX.X.X
//   .XXXXXXXXX.
//   ..XXXXXXX..
//   ..X.....X..
//   .X.......X.
constexpr std::array<CellRun, 14> kArmsRaised{{
    {3, 0, 1, 2},
    {7, 0, 1, 2},
    {0, 1, 1, 3},
    {10, 1, 1, 3},
    {2, 2, 7, 1},
    {2, 3, 1, 1},
    {4, 3, 3, 1},
    {8, 3, 1, 1},
    {1, 4, 9, 1},
    {2, 5, 7, 1},
    {2, 6, 1, 1},
    {8, 6, 1, 1},
    {1, 7, 1, 1},
    {9, 7, 1, 1},
}};

// Arms lowered:
//   ...X...X...
//   ...X...X...
//   ..XXXXXXX..
//   .XX.XXX.XX.
//   XXXXXXXXXXX
//   X.XXXXXXX.X
//   X.X.....X.X
//   ...XX.XX...
constexpr std::array<CellRun, 16> kArmsLowered{{
    {3, 0, 1, 2},
    {7, 0, 1, 2},
    {2, 2, 7, 1},
    {1, 3, 2, 1},
    {4, 3, 3, 1},
    {8, 3, 2, 1},
    {0, 4, 11, 1},
    {0, 5, 1, 1},
    {2, 5, 7, 1},
    {10, 5, 1, 1},
    {0, 6, 1, 1},
    {2, 6, 1, 1},
    {8, 6, 1, 1},
    {10, 6, 1, 1},
    {3, 7, 2, 1},
    {6, 7, 2, 1},
}};

} // namespace

std::span<const CellRun> allClearInvaderRuns(int pose) {
    switch (pose) {
    case 0:
        return kArmsRaised;
    case 1:
        return kArmsLowered;
    default:
        throw std::out_of_range("the all-clear invader has poses 0 and 1 only");
    }
}

void paintAllClearInvader(platform::Surface& surface, int pose, int x, int y,
                          platform::Color colour) {
    surface.setFillStyle(platform::FillStyle::Solid);
    surface.setFillColor(colour);
    for (const CellRun& run : allClearInvaderRuns(pose)) {
        // A box covers the cells' pixels up to, not including, its far corner.
        const int left = x + kAllClearInvaderCell * run.column;
        const int top = y + kAllClearInvaderCell * run.row;
        surface.drawBox(left, top, left + kAllClearInvaderCell * run.columns,
                        top + kAllClearInvaderCell * run.rows, colour);
    }
}
