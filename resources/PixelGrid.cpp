// Turns text pixel grids into pictures.
#include "resources/PixelGrid.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace resources {

namespace {

// Linear search by symbol: the first matching entry wins, so a later duplicate symbol is ignored;
// an unknown symbol throws std::invalid_argument naming it.
platform::Color colorOf(char symbol, Palette palette) {
    const auto entry = std::ranges::find(palette, symbol, &PaletteEntry::symbol);
    if (entry == palette.end()) {
        throw std::invalid_argument(std::string("pixel grid symbol without a colour: '") + symbol +
                                    "'");
    }
    return entry->color;
}

// Rejects a grid with no rows or an empty first row, then requires every row to match the first
// row's width, so rows "##" and "#.#" throw.
void checkRectangular(PixelRows rows) {
    if (rows.empty() || rows.front().empty()) {
        throw std::invalid_argument("pixel grid is empty");
    }
    const auto width = rows.front().size();
    if (!std::ranges::all_of(rows, [width](std::string_view row) { return row.size() == width; })) {
        throw std::invalid_argument("pixel grid rows differ in length");
    }
}

} // namespace

// Width comes from the first row and height from the row count; every pixel, transparent ones
// included, is written, unlike stampGrid.
platform::Picture pictureFromGrid(PixelRows rows, Palette palette) {
    checkRectangular(rows);
    platform::Picture picture(static_cast<int>(rows.front().size()), static_cast<int>(rows.size()));
    for (size_t y = 0; y < rows.size(); ++y) {
        for (size_t x = 0; x < rows[y].size(); ++x) {
            picture.set(static_cast<int>(x), static_cast<int>(y), colorOf(rows[y][x], palette));
        }
    }
    return picture;
}

void stampGrid(platform::Picture& target, PixelRows rows, Palette palette, int left, int top,
               int scale) {
    checkRectangular(rows);
    for (size_t row = 0; row < rows.size(); ++row) {
        for (size_t column = 0; column < rows[row].size(); ++column) {
            const platform::Color color = colorOf(rows[row][column], palette);
            // Zero alpha means the target keeps its own pixel here.
            if (color.a == 0) {
                continue;
            }
            // Each grid pixel becomes a scale-sized block, e.g. column 2 with scale 3 and left 10
            // covers x 16 to 18; a scale of 0 or less draws nothing.
            const int blockLeft = left + static_cast<int>(column) * scale;
            const int blockTop = top + static_cast<int>(row) * scale;
            for (int y = blockTop; y < blockTop + scale; ++y) {
                for (int x = blockLeft; x < blockLeft + scale; ++x) {
                    // Clipping is done pixel by pixel, so a grid partly off the picture still
                    // draws its visible part.
                    if (target.contains(x, y)) {
                        target.set(x, y, color);
                    }
                }
            }
        }
    }
}

} // namespace resources
