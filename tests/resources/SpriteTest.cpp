// Tests the sizes of every picture and the details the play field and the title rely on.
#include "resources/Sprites.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace resources {
namespace {

// The only opaque colour the arrows may use.
constexpr platform::Color kMagenta = platform::rgb(255, 0, 255);

// One expected size: a label for the trace, the picture factory and its width and height.
struct SizeCase {
    const char* name;
    PictureRef (*make)();
    int width;
    int height;
};

// Factories without arguments go in directly; the name-entry icons take an index, so captureless
// lambdas wrap them and convert to the function pointer.
constexpr SizeCase kSizes[] = {
    {"gun", gunPicture, 32, 32},
    {"ufo", ufoPicture, 32, 32},
    {"right arrow", arrowRightPicture, 32, 32},
    {"left arrow", arrowLeftPicture, 32, 32},
    {"level cursor", levelCursorPicture, 32, 32},
    {"program icon", programIcon, 32, 32},
    {"help icon", helpIcon, 32, 32},
    {"version icon", versionIcon, 32, 32},
    {"trophy", [] { return nameEntryIcon(0); }, 32, 32},
    {"star", [] { return nameEntryIcon(1); }, 32, 32},
    {"how-to-play invader", howToPlayInvader, 32, 32},
    {"version logo", versionLogo, 270, 32},
    {"title", titlePicture, 449, 240},
    {"play field", playFieldBackground, 640, 412},
};

TEST(SpriteTest, EveryPictureHasItsSizeAndIsBuiltOnlyOnce) {
    for (const SizeCase& sprite : kSizes) {
        SCOPED_TRACE(sprite.name);
        // PictureRef compares with nullptr and with another call, so a second call returning the
        // same reference proves the picture is built once.
        const PictureRef picture = sprite.make();
        ASSERT_NE(picture, nullptr);
        EXPECT_EQ(picture->width(), sprite.width);
        EXPECT_EQ(picture->height(), sprite.height);
        EXPECT_EQ(sprite.make(), picture) << "a second call must share the first picture";
    }
}

// Returns the picture's height when no pixel is opaque, so callers test the result against the
// height.
int firstOpaqueRow(const platform::Picture& picture) {
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            if (picture.at(x, y).a != 0) {
                return y;
            }
        }
    }
    return picture.height();
}

// Returns -1 for a row without an opaque pixel.
int lastOpaqueColumnInRow(const platform::Picture& picture, int y) {
    for (int x = picture.width() - 1; x >= 0; --x) {
        if (picture.at(x, y).a != 0) {
            return x;
        }
    }
    return -1;
}

TEST(SpriteTest, ArrowsAreMagentaAndMirrorEachOther) {
    const platform::Picture& right = *arrowRightPicture();
    const platform::Picture& left = *arrowLeftPicture();
    int magenta = 0;
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 32; ++x) {
            // The left arrow at x equals the right arrow at 31 - x, an exact mirror about the
            // vertical centre.
            EXPECT_EQ(left.at(x, y), right.at(31 - x, y)) << x << "," << y;
            const platform::Color c = right.at(x, y);
            EXPECT_TRUE(c == kMagenta || c == platform::kTransparent) << x << "," << y;
            magenta += c == kMagenta ? 1 : 0;
        }
    }
    EXPECT_GT(magenta, 200);
    // The right arrow points right: its middle rows reach further right than its outer rows.
    EXPECT_GT(lastOpaqueColumnInRow(right, 15), lastOpaqueColumnInRow(right, 6) + 5);
}

TEST(SpriteTest, GunMuzzleIsItsTopCentre) {
    const platform::Picture& gun = *gunPicture();
    const int top = firstOpaqueRow(gun);
    ASSERT_LT(top, 32) << "the gun is empty";
    for (int x = 0; x < 32; ++x) {
        // Only columns 15 and 16 are opaque in the top row: a two-pixel muzzle at the centre of
        // the 32-pixel width.
        EXPECT_EQ(gun.at(x, top).a != 0, x == 15 || x == 16) << "column " << x;
    }
}

TEST(SpriteTest, LevelCursorIsABlueArrowWithItsTipAtTheHotspot) {
    const platform::Picture& cursor = *levelCursorPicture();
    // The hotspot pixel is black and lies in the first opaque row, so the tip is the cursor's
    // highest point.
    EXPECT_EQ(cursor.at(kLevelCursorHotX, kLevelCursorHotY), platform::rgb(0, 0, 0));
    EXPECT_EQ(firstOpaqueRow(cursor), kLevelCursorHotY);
    int blue = 0;
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 32; ++x) {
            const platform::Color c = cursor.at(x, y);
            // A loose test for blue (opaque, blue above 200, red below 60) lets shaded pixels
            // count.
            blue += c.a != 0 && c.b > 200 && c.r < 60 ? 1 : 0;
        }
    }
    EXPECT_GT(blue, 100);
}

TEST(SpriteTest, NameEntryIconsAreOnlyTwo) {
    // Only indices 0 and 1 are valid; either side beyond them is refused.
    EXPECT_THROW(nameEntryIcon(2), std::out_of_range);
    EXPECT_THROW(nameEntryIcon(-1), std::out_of_range);
}

} // namespace
} // namespace resources
