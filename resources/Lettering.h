// Draws the game's name in big pixel letters with an outline and a drop shadow.
#pragma once

#include "platform/Picture.h"

#include <span>

namespace resources {

struct LetteringStyle {
    int scale = 1;        // screen pixels per letter pixel
    int gap = 0;          // pixels between neighbouring letters
    int outline = 1;      // thickness of the outline around every stroke
    int shadowOffset = 1; // how far the shadow falls right and down
    int bounce = 0;       // every second letter sits this much lower, for a playful line
    platform::Color outlineColor;
    platform::Color shadowColor;
    std::span<const platform::Color> letterColors; // one per letter, repeated when short
};

// Width of the name's letters alone, without outline or shadow.
int gameNameWidth(const LetteringStyle& style);

// Draws ピコメトロン with the top-left corner of its first letter at (left, top).
void drawGameName(platform::Picture& target, int left, int top, const LetteringStyle& style);

} // namespace resources
