// Which marks the UFO may hover over, and when no mark is left.
#include "playfield/UfoTarget.h"
#include "tests/support/CaseName.h"

#include <gtest/gtest.h>

namespace {

struct TargetCase {
    int16_t target;
    int16_t invaderX;
    int16_t redLine;
    bool qualifies;
};

class UfoTargetTest : public testing::TestWithParam<TargetCase> {};

TEST_P(UfoTargetTest, KeepsOffTheInvaderAndOnItsSide) {
    const TargetCase c = GetParam();
    EXPECT_EQ(ufoTargetQualifies(c.target, c.invaderX, c.redLine), c.qualifies)
        << "target " << c.target << " invader " << c.invaderX << " red line " << c.redLine;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, UfoTargetTest,
    testing::Values(TargetCase{110, 120, 0, true}, TargetCase{130, 120, 0, true},
                    TargetCase{120, 120, 0, false}, TargetCase{120, 125, 0, false},
                    TargetCase{130, 125, 0, false}, TargetCase{140, 125, 0, true},
                    TargetCase{100, 150, 100, false}, TargetCase{90, 150, 100, false},
                    TargetCase{110, 150, 100, true}, TargetCase{60, 80, 100, true},
                    TargetCase{110, 80, 100, false}),
    [](const auto& info) {
        const auto& c = info.param;
        return namePart("Target", c.target) + namePart("_InvaderX", c.invaderX) +
               namePart("_RedLine", c.redLine);
    });

TEST(UfoTargetExists, InStagesOneAndTwoThereIsAlwaysAMark) {
    EXPECT_TRUE(ufoTargetExists(120, {60, 999, 999}, 0));
    EXPECT_TRUE(ufoTargetExists(120, {125, 999, 999}, 0));
}

TEST(UfoTargetExists, NoneLeftOfARedLineNearTheStart) {
    // Red line at 50 or 60 with the invader left of it: no mark from 60 up lies on its side.
    EXPECT_FALSE(ufoTargetExists(200, {45, 999, 999}, 50));
    EXPECT_FALSE(ufoTargetExists(200, {55, 999, 999}, 60));
    EXPECT_TRUE(ufoTargetExists(200, {45, 999, 999}, 80));
}

TEST(UfoTargetExists, NoneRightOfARedLineAtTheTopMark) {
    EXPECT_FALSE(ufoTargetExists(200, {205, 999, 999}, 200));
    EXPECT_FALSE(ufoTargetExists(200, {245, 999, 999}, 240));
}

TEST(UfoTargetExists, TheMarksOnTheSideCanAllBeTooNearTheInvader) {
    // Red line at 70, invader left of it: 60 is the one mark on its side.
    EXPECT_FALSE(ufoTargetExists(200, {60, 999, 999}, 70));
    EXPECT_FALSE(ufoTargetExists(200, {55, 999, 999}, 70));
    EXPECT_TRUE(ufoTargetExists(200, {55, 999, 999}, 80));
}

TEST(UfoTargetExists, TheLastLevelsInvadersAreAvoided) {
    // Marks 60 to 80; 60 and 80 are taken by invaders, 70 lies too near the first one.
    EXPECT_FALSE(ufoTargetExists(80, {75, 60, 80}, 0));
    EXPECT_TRUE(ufoTargetExists(90, {75, 60, 80}, 0));
}

} // namespace
