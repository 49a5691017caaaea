// Small drawing helpers for the pictures that are painted by code.
#include "resources/Drawing.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <utility>

namespace resources {

namespace {

// Works in int arithmetic, so a falling channel is fine: from 200 to 100 at 0.25 gives 200 - 25 =
// 175. lround rounds halves away from zero, so 0 to 255 at 0.5 gives 128.
uint8_t blendChannel(uint8_t from, uint8_t to, double amount) {
    return static_cast<uint8_t>(std::lround(from + (to - from) * amount));
}

} // namespace

platform::Color mix(platform::Color from, platform::Color to, double amount) {
    // Clamping keeps every channel within 0 to 255. An amount of 1.5 returns `to` and -0.2 returns
    // `from`.
    const double clamped = std::clamp(amount, 0.0, 1.0);
    return {blendChannel(from.r, to.r, clamped), blendChannel(from.g, to.g, clamped),
            blendChannel(from.b, to.b, clamped), blendChannel(from.a, to.a, clamped)};
}

void fillRect(platform::Picture& target, int left, int top, int width, int height,
              platform::Color color) {
    // Both loops start at the larger of the edge and 0 and stop at the picture's size, so any part
    // outside is skipped. A zero or negative width or height draws nothing.
    for (int y = std::max(top, 0); y < std::min(top + height, target.height()); ++y) {
        for (int x = std::max(left, 0); x < std::min(left + width, target.width()); ++x) {
            target.set(x, y, color);
        }
    }
}

void drawPicture(platform::Picture& target, const platform::Picture& source, int left, int top) {
    for (int y = 0; y < source.height(); ++y) {
        for (int x = 0; x < source.width(); ++x) {
            const platform::Color color = source.at(x, y);
            // Any pixel with nonzero alpha replaces the target pixel outright, with no blending.
            // Pixels that land outside the target are dropped.
            if (color.a != 0 && target.contains(left + x, top + y)) {
                target.set(left + x, top + y, color);
            }
        }
    }
}

platform::PictureRef share(platform::Picture picture) {
    return std::make_shared<const platform::Picture>(std::move(picture));
}

platform::Picture mirrored(const platform::Picture& source) {
    platform::Picture flipped(source.width(), source.height());
    for (int y = 0; y < source.height(); ++y) {
        for (int x = 0; x < source.width(); ++x) {
            // Column x lands in column width-1-x. In a 32-wide picture, 0 goes to 31 and 15 goes
            // to 16.
            flipped.set(source.width() - 1 - x, y, source.at(x, y));
        }
    }
    return flipped;
}

} // namespace resources
