// A picture: a fixed-size grid of colours that image controls and picture boxes show.
#pragma once

#include "platform/Color.h"

#include <memory>
#include <vector>

namespace platform {

class Picture {
public:
    Picture(int width, int height, Color fill = kTransparent)
        : width_(width), height_(height), pixels_(static_cast<size_t>(width * height), fill) {}

    int width() const { return width_; }
    int height() const { return height_; }

    Color at(int x, int y) const { return pixels_[index(x, y)]; }
    void set(int x, int y, Color c) { pixels_[index(x, y)] = c; }
    bool contains(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }

    // One row of pixels, left to right, for code that walks a whole picture quickly.
    const Color* row(int y) const { return &pixels_[index(0, y)]; }
    Color* row(int y) { return &pixels_[index(0, y)]; }

private:
    size_t index(int x, int y) const { return static_cast<size_t>(y * width_ + x); }

    int width_;
    int height_;
    std::vector<Color> pixels_;
};

// Pictures are shared between controls and outlive the screen that showed them first.
using PictureRef = std::shared_ptr<const Picture>;

} // namespace platform
