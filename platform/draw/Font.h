// The fonts captions are written in, and measuring and rendering text in them.
#pragma once

#include "platform/Color.h"
#include "platform/Picture.h"

#include <cmath>
#include <string_view>

namespace platform {

// Gothic gives every half-width character one fixed width and every full-width one another;
// PGothic gives each character its own width.
enum class FontFace { Gothic, PGothic };

struct FontSpec {
    FontFace face = FontFace::PGothic;
    double points = 9;
    bool bold = false;
    bool italic = false;

    // The screens are designed at 96 dots per inch and fonts come in whole pixel sizes.
    int pixelSize() const { return static_cast<int>(std::lround(points * 96.0 / 72.0)); }

    friend bool operator==(const FontSpec&, const FontSpec&) = default;
};

// These use one set of fonts shared by the whole program, opened on first use; they throw
// std::runtime_error when a font file is missing.
int lineHeight(const FontSpec& font);
int textWidth(const FontSpec& font, std::string_view utf8);

// One line of text, anti-aliased on a transparent background, as tall as the line height.
Picture renderText(const FontSpec& font, std::string_view utf8, Color color);

} // namespace platform
