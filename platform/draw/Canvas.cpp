// Rasterises lines, boxes, circles and arcs, and blends pictures, all clipped to the canvas.
#include "platform/draw/Canvas.h"

#include "platform/draw/CircleRaster.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace platform {

namespace {

// The nearest whole number to step * span / steps, halves rounded up. Both factors stay below
// 2^32 because they are differences of two ints, so the product fits in 64 unsigned bits.
std::int64_t nearestShare(std::int64_t step, std::int64_t span, std::int64_t steps) {
    const auto product = static_cast<std::uint64_t>(step) * static_cast<std::uint64_t>(span);
    const auto whole = static_cast<std::int64_t>(product / static_cast<std::uint64_t>(steps));
    const auto rest = static_cast<std::int64_t>(product % static_cast<std::uint64_t>(steps));
    return whole + (2 * rest >= steps ? 1 : 0);
}

// Source-over blending of straight (not premultiplied) colours.
Color blendOver(Color source, Color below) {
    if (source.a == 255 || below.a == 0) {
        return source;
    }
    if (source.a == 0) {
        return below;
    }
    const int sourceWeight = source.a * 255;
    const int belowWeight = below.a * (255 - source.a);
    const int totalWeight = sourceWeight + belowWeight;
    const auto mix = [&](int s, int b) {
        return static_cast<uint8_t>((s * sourceWeight + b * belowWeight + totalWeight / 2) /
                                    totalWeight);
    };
    return Color{mix(source.r, below.r), mix(source.g, below.g), mix(source.b, below.b),
                 static_cast<uint8_t>((totalWeight + 127) / 255)};
}

// The whole pixel coordinates from 'from' to 'to' (both included) that lie on a canvas side of
// the given size, as a half-open range; empty when nothing is visible or a value is not finite.
struct PixelRange {
    int first = 0;
    int end = 0;
};

PixelRange visiblePixels(double from, double to, int size) {
    if (!std::isfinite(from) || !std::isfinite(to)) {
        return {};
    }
    const double first = std::max(std::ceil(from), 0.0);
    const double last = std::min(std::floor(to), size - 1.0);
    if (first > last) {
        return {};
    }
    return {static_cast<int>(first), static_cast<int>(last) + 1};
}

// The part of a half-open pixel rectangle that lies on a canvas of the given size.
struct VisibleArea {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
};

VisibleArea clipToCanvas(std::int64_t left, std::int64_t top, std::int64_t right,
                         std::int64_t bottom, int width, int height) {
    const auto clamp = [](std::int64_t value, int size) {
        return static_cast<int>(std::clamp<std::int64_t>(value, 0, size));
    };
    return {clamp(left, width), clamp(top, height), clamp(right, width), clamp(bottom, height)};
}

} // namespace

Canvas::Canvas(int width, int height, Color fill)
    : pixels_(std::max(width, 0), std::max(height, 0), fill) {}

Color Canvas::at(int x, int y) const {
    return pixels_.contains(x, y) ? pixels_.at(x, y) : kTransparent;
}

void Canvas::fill(Color color) {
    pixels_ = Picture(width(), height(), color);
}

void Canvas::plot(std::int64_t x, std::int64_t y, Color color) {
    if (x >= 0 && y >= 0 && x < width() && y < height()) {
        pixels_.set(static_cast<int>(x), static_cast<int>(y), color);
    }
}

void Canvas::fillRect(std::int64_t left, std::int64_t top, std::int64_t right, std::int64_t bottom,
                      Color color) {
    const VisibleArea area = clipToCanvas(left, top, right, bottom, width(), height());
    for (int y = area.top; y < area.bottom; ++y) {
        for (int x = area.left; x < area.right; ++x) {
            pixels_.set(x, y, color);
        }
    }
}

void Canvas::line(int x1, int y1, int x2, int y2, Color color) {
    const std::int64_t dx = std::int64_t{x2} - x1;
    const std::int64_t dy = std::int64_t{y2} - y1;
    // Step one pixel at a time along the longer axis; the other axis follows the nearest pixel
    // to the ideal line, which is what Bresenham's algorithm draws.
    const bool alongX = std::abs(dx) >= std::abs(dy);
    const std::int64_t steps = alongX ? std::abs(dx) : std::abs(dy);
    if (steps == 0) {
        return;
    }
    const std::int64_t majorStart = alongX ? x1 : y1;
    const std::int64_t minorStart = alongX ? y1 : x1;
    const std::int64_t majorDirection = (alongX ? dx : dy) > 0 ? 1 : -1;
    const std::int64_t minorDirection = (alongX ? dy : dx) >= 0 ? 1 : -1;
    const std::int64_t minorSpan = alongX ? std::abs(dy) : std::abs(dx);
    const std::int64_t majorSize = alongX ? width() : height();

    // Only the steps that land on the canvas along the longer axis can set a pixel, so the loop
    // stays short however far away the end points lie.
    std::int64_t firstStep = 0;
    std::int64_t endStep = steps;
    if (majorDirection > 0) {
        firstStep = std::max(firstStep, -majorStart);
        endStep = std::min(endStep, majorSize - majorStart);
    } else {
        firstStep = std::max(firstStep, majorStart - majorSize + 1);
        endStep = std::min(endStep, majorStart + 1);
    }
    for (std::int64_t step = firstStep; step < endStep; ++step) {
        const std::int64_t major = majorStart + majorDirection * step;
        const std::int64_t minor =
            minorStart + minorDirection * nearestShare(step, minorSpan, steps);
        if (alongX) {
            plot(major, minor, color);
        } else {
            plot(minor, major, color);
        }
    }
}

void Canvas::box(int x1, int y1, int x2, int y2, Color border, std::optional<Color> fill) {
    const std::int64_t left = std::min(x1, x2);
    const std::int64_t right = std::max(x1, x2);
    const std::int64_t top = std::min(y1, y2);
    const std::int64_t bottom = std::max(y1, y2);
    if (left == right || top == bottom) {
        return;
    }
    if (fill) {
        fillRect(left + 1, top + 1, right - 1, bottom - 1, *fill);
    }
    fillRect(left, top, right, top + 1, border);
    fillRect(left, bottom - 1, right, bottom, border);
    fillRect(left, top, left + 1, bottom, border);
    fillRect(right - 1, top, right, bottom, border);
}

void Canvas::circle(double cx, double cy, double radius, Color border, std::optional<Color> fill) {
    if (!(radius > 0)) {
        return;
    }
    const CircleRaster shape(cx, cy, radius);
    const PixelRange columns = visiblePixels(shape.leftBound(), shape.rightBound(), width());
    const PixelRange rows = visiblePixels(shape.topBound(), shape.bottomBound(), height());
    for (int y = rows.first; y < rows.end; ++y) {
        for (int x = columns.first; x < columns.end; ++x) {
            if (shape.onOutline(x, y)) {
                pixels_.set(x, y, border);
            } else if (fill && shape.inside(x, y)) {
                pixels_.set(x, y, *fill);
            }
        }
    }
}

void Canvas::arc(double cx, double cy, double radius, double startDegrees, double endDegrees,
                 Color color) {
    if (!(radius > 0) || !std::isfinite(startDegrees) || !std::isfinite(endDegrees)) {
        return;
    }
    // The sweep runs counter-clockwise from the start; equal angles sweep the whole circle.
    double sweep = std::fmod(endDegrees - startDegrees, 360.0);
    if (sweep <= 0) {
        sweep += 360.0;
    }
    // A little slack keeps the end pixels that lie exactly on the start or end angle.
    constexpr double kSlack = 1e-9;
    const CircleRaster shape(cx, cy, radius);
    const PixelRange columns = visiblePixels(shape.leftBound(), shape.rightBound(), width());
    const PixelRange rows = visiblePixels(shape.topBound(), shape.bottomBound(), height());
    for (int y = rows.first; y < rows.end; ++y) {
        for (int x = columns.first; x < columns.end; ++x) {
            if (!shape.onOutline(x, y)) {
                continue;
            }
            double past = std::fmod(shape.degreesAt(x, y) - startDegrees, 360.0);
            if (past < 0) {
                past += 360.0;
            }
            if (past <= sweep + kSlack || past >= 360.0 - kSlack) {
                pixels_.set(x, y, color);
            }
        }
    }
}

void Canvas::draw(const Picture& picture, int x, int y) {
    const VisibleArea area = clipToCanvas(x, y, std::int64_t{x} + picture.width(),
                                          std::int64_t{y} + picture.height(), width(), height());
    if (area.left >= area.right) {
        return;
    }
    for (int row = area.top; row < area.bottom; ++row) {
        const Color* source = picture.row(row - y) + (area.left - x);
        Color* target = pixels_.row(row) + area.left;
        for (int column = area.left; column < area.right; ++column, ++source, ++target) {
            if (source->a == 255) {
                *target = *source;
            } else if (source->a != 0) {
                *target = blendOver(*source, *target);
            }
        }
    }
}

void Canvas::draw(const Canvas& canvas, int x, int y) {
    draw(canvas.picture(), x, y);
}

void Canvas::drawStretched(const Picture& picture, int x, int y, int targetWidth,
                           int targetHeight) {
    if (targetWidth <= 0 || targetHeight <= 0 || picture.width() <= 0 || picture.height() <= 0) {
        return;
    }
    const VisibleArea area = clipToCanvas(x, y, std::int64_t{x} + targetWidth,
                                          std::int64_t{y} + targetHeight, width(), height());
    // Each target pixel samples the source at its own centre.
    const auto sourceIndex = [](std::int64_t target, int targetSize, int sourceSize) {
        return static_cast<int>((2 * target + 1) * sourceSize / (2 * std::int64_t{targetSize}));
    };
    for (int row = area.top; row < area.bottom; ++row) {
        const int sourceY = sourceIndex(std::int64_t{row} - y, targetHeight, picture.height());
        for (int column = area.left; column < area.right; ++column) {
            const int sourceX = sourceIndex(std::int64_t{column} - x, targetWidth, picture.width());
            const Color source = picture.at(sourceX, sourceY);
            pixels_.set(column, row, blendOver(source, pixels_.at(column, row)));
        }
    }
}

} // namespace platform
