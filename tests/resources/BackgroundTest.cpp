// Tests the play field's background rows and the title picture's free spots.
#include "resources/Sprites.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <ranges>
#include <tuple>

namespace resources {
namespace {

constexpr platform::Color kYellow = platform::rgb(255, 255, 0);

bool isDark(platform::Color c) {
    return c.r + c.g + c.b < 120;
}

bool rowIs(const platform::Picture& picture, int y, platform::Color color) {
    for (int x = 0; x < picture.width(); ++x) {
        if (picture.at(x, y) != color) {
            return false;
        }
    }
    return true;
}

// The fraction of a rectangle's pixels that are dark night sky.
double darkShare(const platform::Picture& picture, int left, int top, int width, int height) {
    int dark = 0;
    for (int y = top; y < top + height; ++y) {
        for (int x = left; x < left + width; ++x) {
            dark += isDark(picture.at(x, y)) ? 1 : 0;
        }
    }
    return static_cast<double>(dark) / (width * height);
}

// The fraction of a rectangle's pixels that have the most common colour of their row. The sky
// is one colour per row with a few stars, so plain sky scores near 1 and any drawing scores low.
double plainShare(const platform::Picture& picture, int left, int top, int width, int height) {
    int plain = 0;
    for (int y = top; y < top + height; ++y) {
        std::map<std::tuple<int, int, int, int>, int> counts;
        for (int x = left; x < left + width; ++x) {
            const platform::Color c = picture.at(x, y);
            ++counts[{c.r, c.g, c.b, c.a}];
        }
        plain += std::ranges::max(counts | std::views::values);
    }
    return static_cast<double>(plain) / (width * height);
}

TEST(PlayFieldBackgroundTest, SkyAboveRow312IsDarkAndOpaqueWithAFewStars) {
    const platform::Picture& field = *playFieldBackground();
    int stars = 0;
    for (int y = 0; y < 312; ++y) {
        for (int x = 0; x < 640; ++x) {
            ASSERT_EQ(field.at(x, y).a, 255) << x << "," << y;
            stars += isDark(field.at(x, y)) ? 0 : 1;
        }
    }
    EXPECT_GT(stars, 50);
    EXPECT_GT(darkShare(field, 0, 0, 640, 312), 0.98);
}

TEST(PlayFieldBackgroundTest, RulerBodyIsYellowWithAGlossyStripe) {
    const platform::Picture& field = *playFieldBackground();
    for (int y = 312; y < 315; ++y) {
        EXPECT_TRUE(rowIs(field, y, kYellow)) << "row " << y;
    }
    for (int y = 343; y < 412; ++y) {
        EXPECT_TRUE(rowIs(field, y, kYellow)) << "row " << y;
    }
    // Inside the stripe every row is yellow lightened toward white, and each row is uniform.
    const int edgeOfStripe = field.at(0, 315).b;
    EXPECT_GT(edgeOfStripe, 0);
    EXPECT_GT(field.at(0, 342).b, 0);
    for (int y = 315; y <= 342; ++y) {
        const platform::Color c = field.at(0, y);
        EXPECT_EQ(c.r, 255);
        EXPECT_EQ(c.g, 255);
        EXPECT_TRUE(rowIs(field, y, c)) << "row " << y;
    }
    for (int y = 322; y <= 332; ++y) {
        EXPECT_GT(field.at(0, y).b, edgeOfStripe + 100) << "row " << y;
        EXPECT_EQ(field.at(0, y), field.at(0, 322)) << "row " << y;
    }
    // The ramp rises toward the whitest rows and falls away after them without a step.
    for (int y = 315; y < 322; ++y) {
        EXPECT_LT(field.at(0, y).b, field.at(0, y + 1).b) << "row " << y;
    }
    for (int y = 332; y < 342; ++y) {
        EXPECT_GT(field.at(0, y).b, field.at(0, y + 1).b) << "row " << y;
    }
}

TEST(TitlePictureTest, SpotsOfTheTwoAnimatedInvadersShowOnlySky) {
    const platform::Picture& title = *titlePicture();
    EXPECT_GT(plainShare(title, 396, 6, 32, 32), 0.9);
    EXPECT_GT(plainShare(title, 5, 74, 32, 32), 0.9);
    // The name runs across the middle of the picture, between the two spots.
    EXPECT_LT(plainShare(title, 40, 60, 370, 50), 0.6);
}

} // namespace
} // namespace resources
