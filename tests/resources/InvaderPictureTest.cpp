// Tests the twelve invader pictures, the band icons and the how-to-play invader.
#include "resources/Sprites.h"

#include <gtest/gtest.h>

#include <array>
#include <stdexcept>

namespace resources {
namespace {

// Eye colour of the invader frames and background of the band icons; any pixel counted against it
// counts as neither body nor transparent.
constexpr platform::Color kBlack = platform::rgb(0, 0, 0);
// Indexed by the colour parameter of invaderPicture and bandIconPicture, so the order matters:
// index 0 is red, which the how-to-play test also relies on.
constexpr std::array<platform::Color, 4> kColours{
    platform::rgb(255, 0, 0), platform::rgb(255, 255, 0), platform::rgb(0, 255, 0),
    platform::rgb(0, 255, 255)};

// Only alpha zero counts as see-through, so a half-transparent pixel counts as opaque when
// sameShape compares outlines.
bool isOpaque(platform::Color c) {
    return c.a != 0;
}

// Matches the whole colour, alpha included, so a pixel one step off a palette colour is not
// counted; the sum checks below rely on this to catch stray colours.
int countPixels(const platform::Picture& picture, platform::Color wanted) {
    int count = 0;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            count += picture.at(x, y) == wanted ? 1 : 0;
        }
    }
    return count;
}

// The parameter is the colour index, 0 to 3, supplied by the instantiation below.
class InvaderPictureTest : public testing::TestWithParam<int> {};

TEST_P(InvaderPictureTest, EveryFrameIsTheColourWithBlackEyesOnlyWhileWalking) {
    const int colour = GetParam();
    for (int frame = 0; frame < 3; ++frame) {
        SCOPED_TRACE(testing::Message() << "frame " << frame);
        const platform::Picture& picture = *invaderPicture(frame, colour);
        ASSERT_EQ(picture.width(), 32);
        ASSERT_EQ(picture.height(), 32);
        // The four corner pixels must be transparent so the square picture shows sky around the
        // invader.
        for (const auto& [x, y] : {std::pair{0, 0}, {31, 0}, {0, 31}, {31, 31}}) {
            EXPECT_FALSE(isOpaque(picture.at(x, y))) << "corner " << x << "," << y;
        }
        const int body = countPixels(picture, kColours[colour]);
        const int eyes = countPixels(picture, kBlack);
        const int transparent = countPixels(picture, platform::kTransparent);
        EXPECT_GT(body, 200);
        // Body, eyes and transparent are three exact, disjoint colours, so their counts add up to
        // 1024 only when every pixel is one of them; a single blended edge pixel makes the sum
        // 1023 and fails.
        EXPECT_EQ(body + eyes + transparent, 32 * 32) << "a pixel of some other colour";
        // Frames 0 and 1 must show eyes; frame 2 must have none.
        if (frame == 2) {
            EXPECT_EQ(eyes, 0);
        } else {
            EXPECT_GT(eyes, 0);
        }
    }
}

TEST_P(InvaderPictureTest, BandIconIsTheInvaderInItsColourOnBlack) {
    const int colour = GetParam();
    const platform::Picture& icon = *bandIconPicture(colour);
    ASSERT_EQ(icon.width(), 22);
    ASSERT_EQ(icon.height(), 16);
    // The corner is black, and the sum check below allows only body and black, so an icon has no
    // transparent pixels at all.
    EXPECT_EQ(icon.at(0, 0), kBlack);
    const int body = countPixels(icon, kColours[colour]);
    EXPECT_GT(body, 100);
    EXPECT_EQ(body + countPixels(icon, kBlack), 22 * 16);
}

// Range(0, 4) yields 0, 1, 2 and 3, one instance per entry of kColours.
INSTANTIATE_TEST_SUITE_P(AllColours, InvaderPictureTest, testing::Range(0, 4));

// Compares where two pictures are opaque.
bool sameShape(const platform::Picture& a, const platform::Picture& b) {
    // Walks only a's size, so both pictures must be at least that large; all invader pictures are
    // 32 by 32, as checked above.
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            if (isOpaque(a.at(x, y)) != isOpaque(b.at(x, y))) {
                return false;
            }
        }
    }
    return true;
}

TEST(InvaderShapeTest, TheTwoWalkingPosesDifferAndTheColoursShareEachShape) {
    // Pose 0 is compared with both other frames, so it cannot share its outline with either.
    EXPECT_FALSE(sameShape(*invaderPicture(0, 0), *invaderPicture(1, 0)));
    EXPECT_FALSE(sameShape(*invaderPicture(0, 0), *invaderPicture(2, 0)));
    for (int frame = 0; frame < 3; ++frame) {
        // Colours 1 to 3 are each compared with colour 0 in every frame, so all four colours share
        // one outline per frame.
        for (int colour = 1; colour < 4; ++colour) {
            EXPECT_TRUE(sameShape(*invaderPicture(frame, 0), *invaderPicture(frame, colour)))
                << "frame " << frame << " colour " << colour;
        }
    }
}

TEST(InvaderShapeTest, HowToPlayInvaderIsARedInvaderOfItsOwn) {
    const platform::Picture& picture = *howToPlayInvader();
    ASSERT_EQ(picture.width(), 32);
    ASSERT_EQ(picture.height(), 32);
    // The same body threshold as the walking frames, in red, with eyes present.
    EXPECT_GT(countPixels(picture, kColours[0]), 200);
    EXPECT_GT(countPixels(picture, kBlack), 0);
    // The first tick of the how-to-play animation must visibly replace it with pose 0.
    EXPECT_FALSE(sameShape(picture, *invaderPicture(0, 0)));
}

TEST(InvaderShapeTest, RefusesFramesAndColoursOutOfRange) {
    // Frames run 0 to 2 and colours 0 to 3; each side of each range is refused with
    // std::out_of_range.
    EXPECT_THROW(invaderPicture(3, 0), std::out_of_range);
    EXPECT_THROW(invaderPicture(-1, 0), std::out_of_range);
    EXPECT_THROW(invaderPicture(0, 4), std::out_of_range);
    EXPECT_THROW(bandIconPicture(-1), std::out_of_range);
}

} // namespace
} // namespace resources
