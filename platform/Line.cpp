// Converts a line control's end points to pixels and draws it, both ends included.
#include "platform/Line.h"

#include "platform/Surface.h"
#include "platform/draw/Canvas.h"

#include <cmath>

namespace platform {

namespace {

int nearest(double value) {
    return static_cast<int>(std::floor(value + 0.5));
}

} // namespace

// Empty design bounds: the line's place lives in the four pixel fields, not in bounds().
Line::Line(Surface& container, Color color) : Control(container, Twips{}), color_(color) {}

double Line::x1() const {
    return container().toUserX(px1_);
}
double Line::y1() const {
    return container().toUserY(py1_);
}
double Line::x2() const {
    return container().toUserX(px2_);
}
double Line::y2() const {
    return container().toUserY(py2_);
}

void Line::setX1(double x) {
    // The converted pixel value is stored unrounded; rounding happens only in render.
    px1_ = container().toPixelX(x);
    changed();
}

void Line::setY1(double y) {
    py1_ = container().toPixelY(y);
    changed();
}

void Line::setX2(double x) {
    px2_ = container().toPixelX(x);
    changed();
}

void Line::setY2(double y) {
    py2_ = container().toPixelY(y);
    changed();
}

void Line::render(Canvas& target, int originX, int originY) const {
    const int x1 = originX + nearest(px1_);
    const int y1 = originY + nearest(py1_);
    const int x2 = originX + nearest(px2_);
    const int y2 = originY + nearest(py2_);
    target.line(x1, y1, x2, y2, color_);
    // A second segment starts at the end point, so that pixel is painted whatever the first call
    // does with its last pixel.
    target.line(x2, y2, x2 + 1, y2, color_);
}

} // namespace platform
