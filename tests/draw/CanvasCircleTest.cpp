// Circles are round, symmetric, closed and filled inside; arcs keep to their part of the circle.
#include "PixelSet.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

namespace platform::test {
namespace {

constexpr Color kInk = rgb(0, 0, 0);
constexpr Color kPaper = rgb(255, 255, 255);
constexpr Color kFill = rgb(255, 0, 0);

struct Circle {
    double cx;
    double cy;
    double radius;
};

std::string describe(const Circle& c) {
    return "circle at " + std::to_string(c.cx) + "," + std::to_string(c.cy) + " radius " +
           std::to_string(c.radius);
}

// Pixels are measured from their own integer coordinates, so a centre at 30.5 lies between two
// columns.
double distance(const Pixel& p, const Circle& c) {
    return std::hypot(p.first - c.cx, p.second - c.cy);
}

// The radii the ruler's dots and ornaments use at 3 to 5 pixels per millimetre, around centres
// on a pixel and between pixels.
std::vector<Circle> rulerCircles() {
    // Twelve radii times three centres give 36 circles: one on a pixel, one between pixels in both
    // directions, and one between columns only.
    std::vector<Circle> circles;
    for (const double radius : {1.5, 2.0, 2.4, 2.5, 3.2, 4.0, 7.5, 10.0, 12.0, 12.5, 16.0, 20.0}) {
        for (const auto& [cx, cy] : {std::pair{30.0, 30.0}, {30.5, 30.5}, {30.5, 30.0}}) {
            circles.push_back({cx, cy, radius});
        }
    }
    return circles;
}

// The 61 by 61 canvas holds the largest radius, 20, around any of the centres with room to spare.
Canvas drawn(const Circle& c, std::optional<Color> fill) {
    Canvas canvas(61, 61, kPaper);
    canvas.circle(c.cx, c.cy, c.radius, kInk, fill);
    return canvas;
}

// Counts the eight surrounding pixels, so diagonal steps count as connections.
int neighboursIn(const PixelSet& set, const Pixel& p) {
    int count = 0;
    for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx) {
            if ((dx != 0 || dy != 0) && set.contains({p.first + dx, p.second + dy})) {
                ++count;
            }
        }
    }
    return count;
}

TEST(CanvasCircle, OutlineLiesOnTheCircleAndIsSymmetricAboutItsCentre) {
    for (const Circle& c : rulerCircles()) {
        const PixelSet outline = pixelsOf(drawn(c, std::nullopt), kInk);
        ASSERT_FALSE(outline.empty()) << describe(c);
        for (const Pixel& p : outline) {
            // Every outline pixel lies within three quarters of a pixel of the true circle.
            EXPECT_NEAR(distance(p, c), c.radius, 0.75) << describe(c);
            // 2 * cx is a whole number for every centre used, so the mirror is exact: about 30.5
            // column x maps to 61 - x, about 30 to 60 - x.
            const Pixel mirroredX{static_cast<int>(2 * c.cx) - p.first, p.second};
            const Pixel mirroredY{p.first, static_cast<int>(2 * c.cy) - p.second};
            EXPECT_TRUE(outline.contains(mirroredX)) << describe(c);
            EXPECT_TRUE(outline.contains(mirroredY)) << describe(c);
            // Swapping x and y mirrors about the diagonal, which is a symmetry only when the
            // centre lies on it, so the 30.5, 30 centre is skipped.
            if (c.cx == c.cy) {
                EXPECT_TRUE(outline.contains({p.second, p.first})) << describe(c);
            }
        }
    }
}

TEST(CanvasCircle, OutlineIsClosedAndOnePixelThin) {
    for (const Circle& c : rulerCircles()) {
        const PixelSet outline = pixelsOf(drawn(c, std::nullopt), kInk);
        for (const Pixel& p : outline) {
            // At least two neighbours each means the outline has no loose end; no 2 by 2 block
            // means it is never two pixels thick.
            EXPECT_GE(neighboursIn(outline, p), 2) << describe(c);
            const bool block = outline.contains({p.first + 1, p.second}) &&
                               outline.contains({p.first, p.second + 1}) &&
                               outline.contains({p.first + 1, p.second + 1});
            EXPECT_FALSE(block) << describe(c) << " at " << p.first << "," << p.second;
        }
    }
}

TEST(CanvasCircle, FillCoversTheInsideAndNothingOutside) {
    for (const Circle& c : rulerCircles()) {
        const Canvas canvas = drawn(c, kFill);
        const PixelSet fill = pixelsOf(canvas, kFill);
        const PixelSet outline = pixelsOf(canvas, kInk);
        for (const Pixel& p : fill) {
            EXPECT_LT(distance(p, c), c.radius) << describe(c);
            // The outline seals the fill: no filled pixel touches the paper side by side.
            for (const Pixel& side : {Pixel{p.first + 1, p.second}, Pixel{p.first - 1, p.second},
                                      Pixel{p.first, p.second + 1}, Pixel{p.first, p.second - 1}}) {
                EXPECT_TRUE(fill.contains(side) || outline.contains(side)) << describe(c);
            }
        }
        for (int y = 0; y < canvas.height(); ++y) {
            for (int x = 0; x < canvas.width(); ++x) {
                // Any pixel a whole pixel or more inside the circle has to be filled; the band
                // nearer the rim may belong to the outline instead.
                if (distance({x, y}, c) <= c.radius - 1) {
                    EXPECT_TRUE(fill.contains({x, y})) << describe(c) << " at " << x << "," << y;
                }
            }
        }
    }
}

TEST(CanvasCircle, SpansItsDiameter) {
    struct Span {
        Circle circle;
        int left;
        int right;
    };
    // The ends are the nearest columns to centre plus or minus radius, with halves pulled inward:
    // 30 - 7.5 = 22.5 gives 23 and 37.5 gives 37; 30 - 2.4 = 27.6 gives 28.
    const std::vector<Span> spans = {{{30, 30, 10}, 20, 40},
                                     {{30, 30, 7.5}, 23, 37},
                                     {{30.5, 30, 4}, 27, 34},
                                     {{30, 30, 2.4}, 28, 32}};
    for (const Span& s : spans) {
        const PixelSet outline = pixelsOf(drawn(s.circle, std::nullopt), kInk);
        EXPECT_EQ(outline.begin()->first, s.left) << describe(s.circle);
        EXPECT_EQ(outline.rbegin()->first, s.right) << describe(s.circle);
    }
}

TEST(CanvasCircle, FarOutsideOrHugeDrawsOnlyWhatIsVisible) {
    Canvas canvas(20, 20, kPaper);
    // A centre far to the left and a negative radius both leave all 400 pixels as paper.
    canvas.circle(-1e12, 5, 10, kInk, kFill);
    canvas.circle(10, 10, -3, kInk, kFill);
    EXPECT_EQ(pixelsOf(canvas, kPaper).size(), 400u);
    // A huge circle whose inside covers the canvas paints all of it.
    canvas.circle(10, 1e6, 1e6 + 100, kInk, kFill);
    EXPECT_EQ(pixelsOf(canvas, kFill).size(), 400u);
}

class CanvasArc : public ::testing::Test {
protected:
    static constexpr Circle kCircle{20, 20, 12};

    PixelSet arc(double start, double end) {
        Canvas canvas(41, 41, kPaper);
        canvas.arc(kCircle.cx, kCircle.cy, kCircle.radius, start, end, kInk);
        return pixelsOf(canvas, kInk);
    }

    PixelSet wholeOutline() { return pixelsOf(drawn(kCircle, std::nullopt), kInk); }
};

// These tests show angles running counter-clockwise on screen, with 0 at the right and 90 at the
// top, so 180 to 360 covers the rows from the centre down, both end points included.
TEST_F(CanvasArc, FromOneEightyToThreeSixtyIsTheLowerHalf) {
    PixelSet lowerHalf;
    for (const Pixel& p : wholeOutline()) {
        if (p.second >= 20) {
            lowerHalf.insert(p);
        }
    }
    EXPECT_EQ(arc(180, 360), lowerHalf);
    EXPECT_TRUE(lowerHalf.contains({8, 20}));
    EXPECT_TRUE(lowerHalf.contains({32, 20}));
}

TEST_F(CanvasArc, FromFiftyToOneSeventyShadesTheUpperLeftRim) {
    const PixelSet shade = arc(50, 170);
    const PixelSet outline = wholeOutline();
    // 12 * cos 50 degrees is about 7.71, so no pixel lies right of column 28 even with the
    // half-pixel allowance.
    const double rightEnd = 20 + 12 * std::cos(50 * std::numbers::pi / 180);
    ASSERT_FALSE(shade.empty());
    EXPECT_TRUE(shade.contains({20, 8}));
    for (const Pixel& p : shade) {
        EXPECT_TRUE(outline.contains(p));
        EXPECT_LT(p.second, 20);
        EXPECT_LE(p.first, rightEnd + 0.5);
    }
}

// An end below the start runs through 0 degrees: 300 to 60 spans minus 60 to 60, all right of the
// centre.
TEST_F(CanvasArc, WrapsPastZeroDegrees) {
    const PixelSet rightSide = arc(300, 60);
    EXPECT_TRUE(rightSide.contains({32, 20}));
    for (const Pixel& p : rightSide) {
        EXPECT_GT(p.first, 20);
    }
}

TEST_F(CanvasArc, WithEqualAnglesIsTheWholeCircle) {
    EXPECT_EQ(arc(90, 90), wholeOutline());
}

} // namespace
} // namespace platform::test
