// Twips, pixels and points: how the screens' design measures map onto the pixels we draw.
#pragma once

#include <cmath>

namespace platform {

// The screens are designed at 96 dots per inch, where 15 twips make one pixel.
constexpr float kTwipsPerPixel = 15.0f;

// Design tables give places in twips; controls sit on whole pixels.
constexpr int twipsToPixels(double twips) {
    const double px = twips / kTwipsPerPixel;
    return static_cast<int>(px >= 0 ? px + 0.5 : px - 0.5);
}

struct Rect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    bool contains(int px, int py) const {
        return px >= x && py >= y && px < x + width && py < y + height;
    }
    friend bool operator==(const Rect&, const Rect&) = default;
};

// A place and size straight from a design table, in twips.
struct Twips {
    double left = 0;
    double top = 0;
    double width = 0;
    double height = 0;

    Rect toPixels() const {
        return Rect{twipsToPixels(left), twipsToPixels(top), twipsToPixels(width),
                    twipsToPixels(height)};
    }
};

} // namespace platform
