// Lines leave out their end point and follow the nearest pixels; boxes cover half-open ranges.
#include "PixelSet.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

namespace platform::test {
namespace {

constexpr Color kInk = rgb(0, 0, 0);
constexpr Color kPaper = rgb(255, 255, 255);
constexpr Color kFill = rgb(255, 0, 0);

// Both ends are included.
PixelSet column(int x, int fromY, int toY) {
    PixelSet pixels;
    for (int y = fromY; y <= toY; ++y) {
        pixels.insert({x, y});
    }
    return pixels;
}

struct LineCase {
    std::string name;
    int x1, y1, x2, y2;
    PixelSet expected;
};

// The start is drawn and the end is not, so a tick reversed from 324 to 312 covers 313 to 324. In
// between, each step takes the nearest pixel: from 0,0 to 6,2 the row at x = 2 is 0.67, which
// rounds to 1, and at x = 5 it is 1.67, which rounds to 2.
TEST(CanvasLine, CoversTheStartAndEveryPixelBeforeTheEnd) {
    const std::vector<LineCase> cases = {
        {"ruler tick downward", 5, 312, 5, 324, column(5, 312, 323)},
        {"ruler tick upward", 5, 324, 5, 312, column(5, 313, 324)},
        {"leftward", 10, 3, 4, 3, {{10, 3}, {9, 3}, {8, 3}, {7, 3}, {6, 3}, {5, 3}}},
        {"points that coincide", 7, 7, 7, 7, {}},
        {"shallow", 0, 0, 6, 2, {{0, 0}, {1, 0}, {2, 1}, {3, 1}, {4, 1}, {5, 2}}},
        {"shallow backward", 6, 2, 0, 0, {{6, 2}, {5, 2}, {4, 1}, {3, 1}, {2, 1}, {1, 0}}},
        {"steep", 0, 0, 2, 6, {{0, 0}, {0, 1}, {1, 2}, {1, 3}, {1, 4}, {2, 5}}},
        {"diagonal", 2, 2, 6, 6, {{2, 2}, {3, 3}, {4, 4}, {5, 5}}},
    };
    for (const LineCase& c : cases) {
        // The tall canvas fits the ruler ticks at rows 312 to 324.
        Canvas canvas(20, 400, kPaper);
        canvas.line(c.x1, c.y1, c.x2, c.y2, kInk);
        EXPECT_EQ(pixelsOf(canvas, kInk), c.expected) << c.name;
    }
}

TEST(CanvasLine, FarAwayEndPointsDrawOnlyTheVisiblePart) {
    const std::vector<LineCase> cases = {
        {"across the whole int range",
         INT_MIN,
         INT_MIN,
         INT_MAX,
         INT_MAX,
         {{0, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}, {6, 6}, {7, 7}, {8, 8}, {9, 9}}},
        {"horizontal through the canvas",
         -1000000000,
         5,
         1000000000,
         5,
         {{0, 5}, {1, 5}, {2, 5}, {3, 5}, {4, 5}, {5, 5}, {6, 5}, {7, 5}, {8, 5}, {9, 5}}},
        {"entirely outside", -100, -100, -50, 5000, {}},
    };
    for (const LineCase& c : cases) {
        Canvas canvas(10, 10, kPaper);
        canvas.line(c.x1, c.y1, c.x2, c.y2, kInk);
        EXPECT_EQ(pixelsOf(canvas, kInk), c.expected) << c.name;
    }
}

struct BoxCorners {
    int x1, y1, x2, y2;
};

// The box over columns 2 to 5 and rows 3 to 7, given by its corners in every order.
TEST(CanvasBox, CoversFromTheSmallerToJustBeforeTheLargerCorner) {
    const std::vector<BoxCorners> orders = {{2, 3, 6, 8}, {6, 8, 2, 3}, {6, 3, 2, 8}, {2, 8, 6, 3}};
    for (const bool filled : {true, false}) {
        for (const BoxCorners& c : orders) {
            Canvas canvas(10, 12, kPaper);
            canvas.box(c.x1, c.y1, c.x2, c.y2, kInk,
                       filled ? std::optional<Color>(kFill) : std::nullopt);
            for (int y = 0; y < canvas.height(); ++y) {
                for (int x = 0; x < canvas.width(); ++x) {
                    // The corners 2,3 and 6,8 cover columns 2 to 5 and rows 3 to 7; the larger
                    // corner's column and row stay paper.
                    const bool inBox = x >= 2 && x < 6 && y >= 3 && y < 8;
                    const bool onEdge = inBox && (x == 2 || x == 5 || y == 3 || y == 7);
                    // The outline takes the edge pixels, and the fill only what lies inside them.
                    const Color expected = onEdge ? kInk : inBox && filled ? kFill : kPaper;
                    ASSERT_EQ(canvas.at(x, y), expected)
                        << "pixel " << x << "," << y << " corners " << c.x1 << "," << c.y1 << " "
                        << c.x2 << "," << c.y2 << (filled ? " filled" : " outlined");
                }
            }
        }
    }
}

TEST(CanvasBox, WithNoWidthDrawsNothing) {
    Canvas canvas(10, 10, kPaper);
    canvas.box(4, 1, 4, 9, kInk, kFill);
    canvas.box(1, 4, 9, 4, kInk, kFill);
    // Zero width or zero height draws nothing, so all 10 by 10 pixels stay paper.
    EXPECT_EQ(pixelsOf(canvas, kPaper).size(), 100u);
}

// The red band of the ruler: six pixels wide, reaching above and below the play area.
TEST(CanvasBox, ClipsABandThatOverhangsTheCanvas) {
    Canvas canvas(640, 480, kPaper);
    // Outline and fill share one colour here, so the band is solid; its top and bottom edges at
    // rows -1 and 480 fall off the canvas.
    canvas.box(0, -1, 6, 481, kFill, kFill);
    for (const int y : {0, 1, 240, 478, 479}) {
        for (int x = 0; x < 6; ++x) {
            EXPECT_EQ(canvas.at(x, y), kFill) << x << "," << y;
        }
        EXPECT_EQ(canvas.at(6, y), kPaper) << y;
    }
    // Six columns over all 480 rows, 2880 pixels; column 6 is the band's excluded end.
    EXPECT_EQ(pixelsOf(canvas, kFill).size(), 6u * 480u);
}

TEST(CanvasBox, FarAwayCornersFillTheCanvasWithoutItsOutline) {
    Canvas canvas(8, 6, kPaper);
    // Every outline edge lies off the canvas, so all 48 pixels of the 8 by 6 canvas show the fill.
    canvas.box(INT_MIN, INT_MIN, INT_MAX, INT_MAX, kInk, kFill);
    EXPECT_EQ(pixelsOf(canvas, kFill).size(), 48u);
}

} // namespace
} // namespace platform::test
