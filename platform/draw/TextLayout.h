// Breaks a caption into lines and places them in a box, as labels and buttons show text.
#pragma once

#include "platform/draw/Font.h"
#include "platform/draw/Size.h"

#include <string>
#include <string_view>
#include <vector>

namespace platform {

enum class Alignment { Left, Center, Right };

// One line of a caption and where it goes, relative to the box's top-left corner.
struct TextLine {
    std::string text;
    int x = 0;
    int y = 0;
    int width = 0;

    friend bool operator==(const TextLine&, const TextLine&) = default;
};

// CR LF, a lone LF and a lone CR each end a line. With wrap on, a line wider than boxWidth
// breaks before the character that would overflow; a run of ASCII letters and digits moves to
// the next line whole when it fits on a line of its own. Lines lie one line height apart from
// the top, and every caption has at least one line, so an empty one is one line tall.
std::vector<TextLine> layoutText(const FontSpec& font, std::string_view utf8, int boxWidth,
                                 Alignment align, bool wrap);

// The width of the longest line and the height of all lines, for labels sized to their text.
Size measureText(const FontSpec& font, std::string_view utf8, int boxWidth, bool wrap);

} // namespace platform
