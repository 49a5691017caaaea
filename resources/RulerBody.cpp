// The ruler's glossy yellow body: its colour row by row from its top edge, and painting it.
#include "resources/RulerBody.h"

#include "resources/Drawing.h"

namespace resources {

namespace {

constexpr platform::Color kYellow = platform::rgb(255, 255, 0);
constexpr platform::Color kShine = platform::rgb(255, 255, 224);

constexpr int kStripeFirst = 3;
constexpr int kBrightestFirst = 10;
constexpr int kBrightestLast = 20;
constexpr int kStripeLast = 30;

double smoothStep(double t) {
    return t * t * (3.0 - 2.0 * t);
}

// How far toward the shine colour a row is: 0 off the stripe, 1 at its brightest.
double shineOfRow(int row) {
    if (row < kStripeFirst || row > kStripeLast) {
        return 0.0;
    }
    if (row < kBrightestFirst) {
        return smoothStep(static_cast<double>(row - kStripeFirst + 1) /
                          (kBrightestFirst - kStripeFirst + 1));
    }
    if (row > kBrightestLast) {
        return smoothStep(static_cast<double>(kStripeLast + 1 - row) /
                          (kStripeLast - kBrightestLast + 1));
    }
    return 1.0;
}

} // namespace

platform::Color rulerBodyColor(int rowFromTop) {
    return mix(kYellow, kShine, shineOfRow(rowFromTop));
}

void paintRulerBody(platform::Picture& picture, int top) {
    for (int y = top; y < picture.height(); ++y) {
        fillRect(picture, 0, y, picture.width(), 1, rulerBodyColor(y - top));
    }
}

} // namespace resources
