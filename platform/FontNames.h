// The two fonts the screens are designed in, by their design names.
#pragma once

#include "platform/draw/Font.h"

namespace platform {

// "ＭＳ ゴシック": every character as wide as its neighbours.
constexpr FontSpec msGothic(double points, bool bold = false, bool italic = false) {
    return FontSpec{FontFace::Gothic, points, bold, italic};
}

// "ＭＳ Ｐゴシック": proportional widths.
constexpr FontSpec msPGothic(double points, bool bold = false, bool italic = false) {
    return FontSpec{FontFace::PGothic, points, bold, italic};
}

// What a control shows its caption in when its screen names no font.
constexpr FontSpec kDefaultFont = msPGothic(9);

} // namespace platform
