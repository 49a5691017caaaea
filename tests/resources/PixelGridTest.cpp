// Tests that text grids become the pictures they describe, and that broken art is refused.
#include "resources/PixelGrid.h"

#include <gtest/gtest.h>

#include <array>
#include <stdexcept>

namespace resources {
namespace {

// Colours the palette maps symbols to; '.' maps to transparent, which stamping skips.
constexpr platform::Color kRed = platform::rgb(255, 0, 0);
constexpr platform::Color kBlue = platform::rgb(0, 0, 255);
constexpr std::array<PaletteEntry, 3> kPalette{
    {{'.', platform::kTransparent}, {'r', kRed}, {'b', kBlue}}};

TEST(PixelGridTest, EachSymbolBecomesItsColourAtItsPlace) {
    // Rows are y from the top and characters are x from the left, so the last character of "bbr"
    // is (2, 1), red.
    constexpr std::array<std::string_view, 2> rows{"r.b", "bbr"};
    const platform::Picture picture = pictureFromGrid(rows, kPalette);
    ASSERT_EQ(picture.width(), 3);
    ASSERT_EQ(picture.height(), 2);
    EXPECT_EQ(picture.at(0, 0), kRed);
    EXPECT_EQ(picture.at(1, 0), platform::kTransparent);
    EXPECT_EQ(picture.at(2, 0), kBlue);
    EXPECT_EQ(picture.at(2, 1), kRed);
}

// Each fault raises std::invalid_argument: rows of unequal length, a symbol absent from the
// palette, or no rows at all.
TEST(PixelGridTest, RefusesRaggedRowsUnknownSymbolsAndEmptyGrids) {
    constexpr std::array<std::string_view, 2> ragged{"rr", "r"};
    constexpr std::array<std::string_view, 1> unknown{"rx"};
    EXPECT_THROW(pictureFromGrid(ragged, kPalette), std::invalid_argument);
    EXPECT_THROW(pictureFromGrid(unknown, kPalette), std::invalid_argument);
    EXPECT_THROW(pictureFromGrid(PixelRows{}, kPalette), std::invalid_argument);
}

TEST(PixelGridTest, StampScalesBlocksKeepsTransparentPixelsAndClipsAtTheEdge) {
    constexpr std::array<std::string_view, 1> rows{"r.b"};
    platform::Picture target(5, 3, platform::rgb(9, 9, 9));
    // The checks fit the grid placed at x 0, y 1 with each symbol a 2 by 2 block: red fills x 0-1,
    // '.' leaves x 2-3 untouched, and blue would fill x 4-5 but only x 4 fits in the width of 5.
    stampGrid(target, rows, kPalette, 0, 1, 2);
    EXPECT_EQ(target.at(0, 1), kRed);
    EXPECT_EQ(target.at(1, 2), kRed);
    EXPECT_EQ(target.at(2, 1), platform::rgb(9, 9, 9)); // transparent leaves the picture alone
    EXPECT_EQ(target.at(4, 2), kBlue);                  // the block's last column is clipped
    // Row 0 lies above the placement and keeps its fill.
    EXPECT_EQ(target.at(0, 0), platform::rgb(9, 9, 9));
}

} // namespace
} // namespace resources
