// Pictures and canvases blend over a canvas, stretch by nearest pixel and clip to its edges.
#include "PixelSet.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

namespace platform::test {
namespace {

constexpr Color kPaper = rgb(255, 255, 255);
constexpr Color kRed = rgb(255, 0, 0);
constexpr Color kBlue = rgb(0, 0, 255);

// Blending rounds, so each channel may be one step off; for example alpha 128 over white leaves
// green at 255 × 127/255 = 127.
void expectNear(Color actual, Color expected, const std::string& name) {
    EXPECT_NEAR(actual.r, expected.r, 1) << name;
    EXPECT_NEAR(actual.g, expected.g, 1) << name;
    EXPECT_NEAR(actual.b, expected.b, 1) << name;
    EXPECT_NEAR(actual.a, expected.a, 1) << name;
}

TEST(CanvasPicture, BlendsSourceOverWhatLiesBelow) {
    struct Case {
        std::string name;
        Color below;
        Color source;
        Color expected;
    };
    // Source-over on straight alpha: half red over half blue gives alpha 128 + 128 × 127/255 ≈
    // 192, red 128 × 255/192 ≈ 170 and blue 64 × 255/192 ≈ 85. Over a fully transparent pixel, the
    // source comes out unchanged.
    const std::vector<Case> cases = {
        {"opaque replaces", kPaper, kRed, kRed},
        {"transparent keeps", kPaper, Color{255, 0, 0, 0}, kPaper},
        {"half red over white", kPaper, Color{255, 0, 0, 128}, Color{255, 127, 127, 255}},
        {"half red over nothing", kTransparent, Color{255, 0, 0, 128}, Color{255, 0, 0, 128}},
        {"half red over half blue", Color{0, 0, 255, 128}, Color{255, 0, 0, 128},
         Color{170, 0, 85, 192}},
    };
    for (const Case& c : cases) {
        Canvas canvas(1, 1, c.below);
        canvas.draw(Picture(1, 1, c.source), 0, 0);
        expectNear(canvas.at(0, 0), c.expected, c.name);
    }
}

// A 4 by 4 picture whose every pixel has its own colour.
Picture numbered() {
    // Pixel (x, y) gets red 60x and green 60y, at most 180, so a colour on the canvas tells which
    // source pixel landed there.
    Picture picture(4, 4);
    for (int y = 0; y < 4; ++y) {
        for (int x = 0; x < 4; ++x) {
            picture.set(x, y, rgb(x * 60, y * 60, 7));
        }
    }
    return picture;
}

TEST(CanvasPicture, ClipsAtTheCanvasEdges) {
    Canvas canvas(5, 5, kPaper);
    // At (-2, -3) the picture covers x -2..1 and y -3..0, so only canvas (0,0) and (1,0) show it,
    // holding source pixels (2,3) and (3,3).
    canvas.draw(numbered(), -2, -3);
    EXPECT_EQ(canvas.at(0, 0), rgb(120, 180, 7));
    EXPECT_EQ(canvas.at(1, 0), rgb(180, 180, 7));
    EXPECT_EQ(canvas.at(2, 0), kPaper);
    EXPECT_EQ(canvas.at(0, 1), kPaper);
    // At (3, 4) only source pixels (0,0) and (1,0) land, on canvas (3,4) and (4,4); with the two
    // earlier ones, 4 of 25 pixels are no longer paper.
    canvas.draw(numbered(), 3, 4);
    EXPECT_EQ(canvas.at(4, 4), rgb(60, 0, 7));
    EXPECT_EQ(pixelsOf(canvas, kPaper).size(), 25u - 4u);
}

TEST(CanvasPicture, FarAwayPlacesDrawNothing) {
    Canvas canvas(5, 5, kPaper);
    // Each place lies far off the 5×5 canvas, and adding the picture size or INT_MAX to INT_MAX or
    // INT_MAX - 2 goes past the int range; all 25 pixels must stay paper.
    for (const auto& [x, y] : {Pixel{INT_MAX, 0}, Pixel{INT_MIN, INT_MIN}, Pixel{0, INT_MAX - 2}}) {
        canvas.draw(numbered(), x, y);
        canvas.drawStretched(numbered(), x, y, INT_MAX, INT_MAX);
    }
    EXPECT_EQ(pixelsOf(canvas, kPaper).size(), 25u);
}

TEST(CanvasPicture, StretchesByNearestPixel) {
    Picture twoPixels(2, 1);
    twoPixels.set(0, 0, kRed);
    twoPixels.set(1, 0, kBlue);
    Canvas canvas(8, 4, kPaper);
    // The 2×1 picture becomes 6×2 at (1,1), so each source pixel covers three columns: red at x 1
    // to 3 and blue at x 4 to 6, on rows 1 and 2.
    canvas.drawStretched(twoPixels, 1, 1, 6, 2);
    for (int y = 0; y < 4; ++y) {
        for (int x = 0; x < 8; ++x) {
            const bool inside = x >= 1 && x <= 6 && y >= 1 && y <= 2;
            const Color expected = !inside ? kPaper : x <= 3 ? kRed : kBlue;
            EXPECT_EQ(canvas.at(x, y), expected) << x << "," << y;
        }
    }
}

// The scale comes from the whole 20-pixel width, 10 canvas pixels per source pixel, even though 8
// of them fall left of the canvas.
TEST(CanvasPicture, StretchingAcrossTheEdgeKeepsTheScale) {
    Picture twoPixels(2, 1);
    twoPixels.set(0, 0, kRed);
    twoPixels.set(1, 0, kBlue);
    Canvas canvas(4, 1, kPaper);
    // Twenty pixels wide from x = -8: red up to x = 1, blue from x = 2.
    canvas.drawStretched(twoPixels, -8, 0, 20, 1);
    EXPECT_EQ(canvas.at(1, 0), kRed);
    EXPECT_EQ(canvas.at(2, 0), kBlue);
}

TEST(CanvasPicture, StacksACanvasWithItsTransparentPartsLeftOut) {
    Canvas lower(3, 3, kPaper);
    // Built without a colour, upper must be transparent where nothing is drawn, since lower keeps
    // its paper there.
    Canvas upper(3, 3);
    // The line reaches y = 3, past the 3-tall canvas, so only rows 0 to 2 of column 1 turn red.
    upper.line(1, 0, 1, 3, kRed);
    lower.draw(upper, 0, 0);
    EXPECT_EQ(pixelsOf(lower, kRed), (PixelSet{{1, 0}, {1, 1}, {1, 2}}));
    EXPECT_EQ(pixelsOf(lower, kPaper).size(), 6u);
}

TEST(Canvas, FillReplacesEveryPixelAndOutsideReadsTransparent) {
    Canvas canvas(3, 2, kPaper);
    canvas.line(0, 0, 3, 0, kRed);
    canvas.fill(kBlue);
    EXPECT_EQ(pixelsOf(canvas, kBlue).size(), 6u);
    // Reading outside the canvas, on either side, gives kTransparent instead of failing.
    EXPECT_EQ(canvas.at(-1, 0), kTransparent);
    EXPECT_EQ(canvas.at(3, 1), kTransparent);
}

} // namespace
} // namespace platform::test
