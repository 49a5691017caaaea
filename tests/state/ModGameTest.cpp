// Tests of the lowest-invader choice and the polar offsets of the explosion drawing.
#include "state/ModGame.h"

#include <gtest/gtest.h>

#include <array>

namespace {

// LowestInvader returns the slot with the smallest gInvY, and a tie goes to the earliest slot.
// {50, 200, 50} gives 0, {300, 120, 120} gives 1, and negative heights count too.
TEST(LowestInvaderTest, TakesTheSmallestHeightAndTiesGoToTheLowerSlot) {
    const struct {
        std::array<int16_t, 3> heights;
        int16_t slot;
    } cases[] = {
        {{300, 120, 120}, 1}, {{999, 999, 999}, 0}, {{50, 200, 50}, 0},
        {{300, 999, 999}, 0}, {{120, 300, 60}, 2},  {{-5, 0, 5}, 0},
    };
    for (const auto& c : cases) {
        GameState state;
        state.gInvY = c.heights;
        EXPECT_EQ(LowestInvader(state), c.slot)
            << c.heights[0] << ", " << c.heights[1] << ", " << c.heights[2];
    }
}

TEST(PolarTest, UsesPiToEightDecimalsSoRightAnglesLeaveATinyRest) {
    // 3.14159265 falls short of pi by about 3.59e-9, so half of it is short of a right angle by
    // about 1.795e-9. Its cosine times 2 is therefore about 3.59e-9 rather than 0.
    const float x = PolarX(2, 90);
    EXPECT_NE(x, 0.0f);
    EXPECT_NEAR(x, 3.59e-9, 0.01e-9);
    EXPECT_EQ(PolarY(2, 90), 2.0f);
    EXPECT_EQ(PolarX(1, 180), -1.0f);
}

// Angles are in degrees and may be negative. For instance, radius 5 at 60° gives 2.5 and 5·√3/2 ≈
// 4.330127.
TEST(PolarTest, GivesRadiusTimesCosineAndSine) {
    const struct {
        double radius, degrees;
        float x, y;
    } cases[] = {
        {10, 0, 10.0f, 0.0f},
        {5, 60, 2.5f, 4.330127f},
        {3, 270, 0.0f, -3.0f},
        {4, -45, 2.828427f, -2.828427f},
    };
    for (const auto& c : cases) {
        EXPECT_NEAR(PolarX(c.radius, c.degrees), c.x, 1e-5) << c.degrees;
        EXPECT_NEAR(PolarY(c.radius, c.degrees), c.y, 1e-5) << c.degrees;
    }
}

} // namespace
