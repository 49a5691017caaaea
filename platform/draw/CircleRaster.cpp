// Tests pixels against a circle's disc to find its outline and its inside.
#include "platform/draw/CircleRaster.h"

#include <cmath>
#include <numbers>

namespace platform {

namespace {

// Without it the outline runs up to a pixel inside the true circle; with half a pixel, whole
// and half radii grow a one-pixel bump at the top, bottom, left and right. This keeps the
// outline on the pixels nearest the circle and round from a radius of 1.5 up.
constexpr double kAllowance = 0.3;

} // namespace

CircleRaster::CircleRaster(double cx, double cy, double radius)
    : cx_(cx), cy_(cy), reach_(radius + kAllowance) {}

bool CircleRaster::inDisc(double x, double y) const {
    const double dx = x - cx_;
    const double dy = y - cy_;
    return dx * dx + dy * dy <= reach_ * reach_;
}

bool CircleRaster::hasNeighbourOutside(int x, int y) const {
    // Neighbours are taken as doubles so that a pixel at the edge of the int range is safe.
    const double px = x;
    const double py = y;
    return !inDisc(px - 1, py) || !inDisc(px + 1, py) || !inDisc(px, py - 1) || !inDisc(px, py + 1);
}

bool CircleRaster::onOutline(int x, int y) const {
    return inDisc(x, y) && hasNeighbourOutside(x, y);
}

bool CircleRaster::inside(int x, int y) const {
    return inDisc(x, y) && !hasNeighbourOutside(x, y);
}

double CircleRaster::degreesAt(int x, int y) const {
    // Screen rows grow downward, so the upward direction is toward smaller y.
    const double degrees = std::atan2(cy_ - y, x - cx_) * 180.0 / std::numbers::pi;
    return degrees < 0 ? degrees + 360.0 : degrees;
}

} // namespace platform
