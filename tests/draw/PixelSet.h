// Collects the pixels of a canvas that have a given colour, so tests can compare shapes as sets.
#pragma once

#include "platform/draw/Canvas.h"

#include <set>
#include <utility>

namespace platform::test {

using Pixel = std::pair<int, int>;
using PixelSet = std::set<Pixel>;

inline PixelSet pixelsOf(const Canvas& canvas, Color color) {
    PixelSet found;
    for (int y = 0; y < canvas.height(); ++y) {
        for (int x = 0; x < canvas.width(); ++x) {
            if (canvas.at(x, y) == color) {
                found.insert({x, y});
            }
        }
    }
    return found;
}

} // namespace platform::test
