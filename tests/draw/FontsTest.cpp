// Fonts open headless, measure and render in the colour asked, and fail clearly when missing.
#include "platform/draw/Fonts.h"
#include "platform/draw/Font.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace platform::test {
namespace {

TEST(FontSpec, PointsBecomeWholePixelsAtNinetySixDotsPerInch) {
    // Each pair is points × 96 / 72, for example 9.75 gives 13, 14.25 gives 19 and 27.75 gives 37,
    // all coming out whole.
    const std::vector<std::pair<double, int>> sizes = {{9, 12},  {9.75, 13},  {14.25, 19},
                                                       {18, 24}, {27.75, 37}, {48, 64}};
    for (const auto& [points, pixels] : sizes) {
        // Only points is given; the face and boldness keep their defaults.
        EXPECT_EQ(FontSpec{.points = points}.pixelSize(), pixels) << points << " points";
    }
}

TEST(Fonts, RenderTextInTheColourAskedOnATransparentBackground) {
    const FontSpec font{FontFace::PGothic, 9.75};
    const Color blue = rgb(0, 0, 255);
    // The picture must be textWidth wide and lineHeight tall, with every drawn pixel in the asked
    // blue and only its alpha varying.
    const Picture text = renderText(font, "あいう", blue);
    EXPECT_EQ(text.width(), textWidth(font, "あいう"));
    EXPECT_EQ(text.height(), lineHeight(font));
    int solid = 0;
    int clear = 0;
    for (int y = 0; y < text.height(); ++y) {
        for (int x = 0; x < text.width(); ++x) {
            const Color c = text.at(x, y);
            if (c.a == 0) {
                ++clear;
                continue;
            }
            EXPECT_EQ((Color{c.r, c.g, c.b, 255}), blue) << x << "," << y;
            // Alpha 192 or more counts as solid stroke. More than 10 such pixels show that glyphs
            // were drawn, and more than half the picture at alpha 0 shows that the background
            // stays transparent.
            solid += c.a >= 192 ? 1 : 0;
        }
    }
    EXPECT_GT(solid, 10);
    EXPECT_GT(clear, text.width() * text.height() / 2);
}

TEST(Fonts, LineHeightMatchesThePixelSize) {
    for (const double points : {9.0, 9.75, 14.25, 48.0}) {
        const FontSpec font{FontFace::Gothic, points};
        EXPECT_EQ(lineHeight(font), font.pixelSize()) << points << " points";
    }
}

TEST(Fonts, GothicIsMonospacedAndPGothicIsNot) {
    for (const double points : {9.0, 12.0, 18.0}) {
        const FontSpec gothic{FontFace::Gothic, points};
        // In Gothic, the full-width あ is exactly two half-width A, and narrow i and wide W take
        // the same room. In PGothic, four i must be narrower than four W.
        EXPECT_EQ(textWidth(gothic, "あ"), 2 * textWidth(gothic, "A")) << points;
        EXPECT_EQ(textWidth(gothic, "iiii"), textWidth(gothic, "WWWW")) << points;
        const FontSpec proportional{FontFace::PGothic, points};
        EXPECT_LT(textWidth(proportional, "iiii"), textWidth(proportional, "WWWW")) << points;
    }
}

// Sums alpha over every pixel, as a measure of how much ink the text laid down.
int inkOf(const Picture& picture) {
    int ink = 0;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            ink += picture.at(x, y).a;
        }
    }
    return ink;
}

// Bold thickens the strokes; the text grows by the extra stroke width at its end only.
TEST(Fonts, BoldDrawsHeavierStrokesAndIsWiderThanRegular) {
    for (const FontFace face : {FontFace::Gothic, FontFace::PGothic}) {
        const FontSpec regular{face, 14.25};
        const FontSpec bold{face, 14.25, true};
        EXPECT_GT(textWidth(bold, "ゲームオーバー A"), textWidth(regular, "ゲームオーバー A"));
        // Bold must lay down more than a quarter more ink than regular, computed in integers as ×
        // 5 / 4.
        EXPECT_GT(inkOf(renderText(bold, "ステージ１", rgb(0, 0, 0))),
                  inkOf(renderText(regular, "ステージ１", rgb(0, 0, 0))) * 5 / 4);
    }
}

TEST(Fonts, EmptyTextIsAnEmptyPictureOneLineTall) {
    const FontSpec font{FontFace::PGothic, 9};
    const Picture empty = renderText(font, "", rgb(0, 0, 0));
    EXPECT_EQ(empty.width(), 0);
    // Empty text still gets one line of height, with zero width.
    EXPECT_EQ(empty.height(), lineHeight(font));
    EXPECT_EQ(textWidth(font, ""), 0);
}

TEST(Fonts, MissingFontFileNamesTheFileAndThePackage) {
    try {
        // Building a Fonts from a folder without the font file must throw; FAIL runs only if the
        // constructor returns.
        Fonts fonts("/nonexistent/fonts");
        FAIL() << "expected the missing font to be reported";
    } catch (const std::runtime_error& error) {
        const std::string message = error.what();
        // The message has to give the full path of the missing ipag.ttf and the package name to
        // install.
        EXPECT_NE(message.find("/nonexistent/fonts/ipag.ttf"), std::string::npos) << message;
        EXPECT_NE(message.find("fonts-ipafont-gothic"), std::string::npos) << message;
    }
}

// The font library is shared: closing one set of fonts must leave the others working.
TEST(Fonts, ASecondSetComesAndGoesWithoutDisturbingTheShared) {
    const FontSpec font{FontFace::Gothic, 12};
    // The free functions measure with the shared set; this width is the yardstick for the separate
    // set below.
    const int before = textWidth(font, "あい");
    {
        Fonts own;
        EXPECT_EQ(own.textWidth(font, "あい"), before);
        EXPECT_EQ(own.renderText(font, "あい", rgb(0, 0, 0)).width(), before);
    }
    // By now own is destroyed; the shared set must measure as before and still open a size not
    // used before in this test.
    EXPECT_EQ(textWidth(font, "あい"), before);
    const FontSpec opened{FontFace::Gothic, 13};
    EXPECT_EQ(renderText(opened, "あい", rgb(0, 0, 0)).height(), opened.pixelSize());
}

} // namespace
} // namespace platform::test
