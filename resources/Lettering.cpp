// Draws the game's name in big pixel letters with an outline and a drop shadow.
#include "resources/Lettering.h"

#include "resources/Drawing.h"
#include "resources/PixelFont.h"

namespace resources {

namespace {

// How much lighter the top of a letter is than its foot, so the letters look glossy.
constexpr double kShine = 0.45;
constexpr platform::Color kWhite = platform::rgb(255, 255, 255);

// Calls paint(x, y, row) for the block of every inked pixel of a letter, where row is the
// letter pixel's row.
template <typename Paint>
void forEachInkBlock(int letter, int left, int top, int scale, Paint paint) {
    const PixelRows rows = nameLetter(letter);
    for (int row = 0; row < static_cast<int>(rows.size()); ++row) {
        for (int column = 0; column < static_cast<int>(rows[row].size()); ++column) {
            if (rows[row][column] == '#') {
                paint(left + column * scale, top + row * scale, row);
            }
        }
    }
}

void drawLetter(platform::Picture& target, int letter, int left, int top,
                const LetteringStyle& style, platform::Color color) {
    const int scale = style.scale;
    const int grown = scale + 2 * style.outline;
    forEachInkBlock(letter, left, top, scale, [&](int x, int y, int) {
        fillRect(target, x - style.outline + style.shadowOffset,
                 y - style.outline + style.shadowOffset, grown, grown, style.shadowColor);
    });
    forEachInkBlock(letter, left, top, scale, [&](int x, int y, int) {
        fillRect(target, x - style.outline, y - style.outline, grown, grown, style.outlineColor);
    });
    forEachInkBlock(letter, left, top, scale, [&](int x, int y, int row) {
        const double shine = kShine * (1.0 - static_cast<double>(row) / (kNameLetterSize - 1));
        fillRect(target, x, y, scale, scale, mix(color, kWhite, shine));
    });
}

} // namespace

int gameNameWidth(const LetteringStyle& style) {
    return kNameLetterCount * kNameLetterSize * style.scale + (kNameLetterCount - 1) * style.gap;
}

void drawGameName(platform::Picture& target, int left, int top, const LetteringStyle& style) {
    const int advance = kNameLetterSize * style.scale + style.gap;
    for (int letter = 0; letter < kNameLetterCount; ++letter) {
        const platform::Color color =
            style.letterColors[static_cast<size_t>(letter) % style.letterColors.size()];
        const int letterTop = top + (letter % 2 == 1 ? style.bounce : 0);
        drawLetter(target, letter, left + letter * advance, letterTop, style, color);
    }
}

} // namespace resources
