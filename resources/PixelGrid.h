// Turns text pixel grids (one string per row, one character per pixel) into pictures.
#pragma once

#include "platform/Picture.h"

#include <span>
#include <string_view>

namespace resources {

// One symbol of a grid and the colour it stands for.
struct PaletteEntry {
    char symbol;
    platform::Color color;
};

using PixelRows = std::span<const std::string_view>;
using Palette = std::span<const PaletteEntry>;

// Builds a picture the size of the grid. Throws std::invalid_argument when the rows differ in
// length or a symbol is missing from the palette, so a typo in the art fails loudly.
platform::Picture pictureFromGrid(PixelRows rows, Palette palette);

// Draws the grid onto a picture with its top-left corner at (left, top), each grid pixel as a
// scale × scale block. Transparent palette colours leave the picture as it was; pixels falling
// outside the picture are dropped.
void stampGrid(platform::Picture& target, PixelRows rows, Palette palette, int left, int top,
               int scale = 1);

} // namespace resources
