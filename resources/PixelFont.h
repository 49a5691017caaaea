// Pixel letters as grids ('#' ink, '.' empty): the six katakana of the game's name and digits.
#pragma once

#include "resources/PixelGrid.h"

namespace resources {

// ピ, コ, メ, ト, ロ and ン, each 12 × 12.
constexpr int kNameLetterCount = 6;
constexpr int kNameLetterSize = 12;
PixelRows nameLetter(int index);

// The digits 0 to 9, each 3 wide and 5 high.
constexpr int kDigitWidth = 3;
constexpr int kDigitHeight = 5;
PixelRows digitGlyph(int digit);

} // namespace resources
