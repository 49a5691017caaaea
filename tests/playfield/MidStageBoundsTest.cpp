// The ranges of stage 3's red line and invader, by level and scale.
#include "playfield/MidStageBounds.h"
#include "tests/support/CaseName.h"

#include <gtest/gtest.h>

namespace {

// One case: a level and scale with the maxX and redLineHigh that midStageBounds must give for
// them.
struct BoundsCase {
    int16_t level;
    int16_t pxPerMm;
    int16_t maxX;
    int16_t redLineHigh;
};

class MidStageBoundsTest : public testing::TestWithParam<BoundsCase> {};

TEST_P(MidStageBoundsTest, FollowTheScale) {
    const BoundsCase c = GetParam();
    // Every case passes 636 as the third argument.
    const MidStageBounds bounds = midStageBounds(c.level, c.pxPerMm, 636);
    EXPECT_EQ(bounds.maxX, c.maxX);
    EXPECT_EQ(bounds.redLineHigh, c.redLineHigh);
}

// In level 1 maxX and redLineHigh are equal (240 at 3 px/mm, 180 at 4); in levels 2 and 3
// redLineHigh is maxX rounded down to whole centimetres, e.g. 249 → 240, 195 → 190, 162 → 160, and
// both levels give the same values.
INSTANTIATE_TEST_SUITE_P(Levels, MidStageBoundsTest,
                         testing::Values(BoundsCase{1, 3, 240, 240}, BoundsCase{1, 4, 180, 180},
                                         BoundsCase{2, 3, 249, 240}, BoundsCase{2, 4, 195, 190},
                                         BoundsCase{2, 5, 162, 160}, BoundsCase{3, 3, 249, 240},
                                         BoundsCase{3, 4, 195, 190}, BoundsCase{3, 5, 162, 160}),
                         [](const auto& info) {
                             const auto& c = info.param;
                             return namePart("Level", c.level) + namePart("_PxPerMm", c.pxPerMm);
                         });

// Level 1 places invaders from 50 in steps of 10; levels 2 and 3, at 4 px/mm, from 41 in steps of
// 1.
TEST(MidStageBounds, WholeCentimetresInTheEasiestLevelAndAnyMillimetreElsewhere) {
    const MidStageBounds easy = midStageBounds(1, 3, 636);
    EXPECT_EQ(easy.invaderLow, 50);
    EXPECT_EQ(easy.invaderStep, 10);
    for (const int16_t level : {2, 3}) {
        const MidStageBounds bounds = midStageBounds(level, 4, 636);
        EXPECT_EQ(bounds.invaderLow, 41);
        EXPECT_EQ(bounds.invaderStep, 1);
    }
}

// One case: a level, an invader x and a red line, with whether midInvaderDrawnAgain must say yes.
struct RedrawCase {
    int16_t level;
    int16_t x;
    int16_t redLine;
    bool drawnAgain;
};

class MidInvaderRedrawTest : public testing::TestWithParam<RedrawCase> {};

TEST_P(MidInvaderRedrawTest, OnlyTheCentimetreAndMillimetreLevelRedraws) {
    const RedrawCase c = GetParam();
    EXPECT_EQ(midInvaderDrawnAgain(c.level, c.x, c.redLine), c.drawnAgain)
        << "level " << c.level << " x " << c.x << " red line " << c.redLine;
}

// In level 2, places 9 from the line (59 and 41 beside 50, 141 beside 150) and the whole
// centimetre 70 are drawn again, while places 11 away are not; the level 3 and level 1 cases never
// are.
INSTANTIATE_TEST_SUITE_P(
    Cases, MidInvaderRedrawTest,
    testing::Values(RedrawCase{2, 61, 50, false}, RedrawCase{2, 59, 50, true},
                    RedrawCase{2, 41, 50, true}, RedrawCase{2, 39, 50, false},
                    RedrawCase{2, 70, 50, true}, RedrawCase{2, 161, 150, false},
                    RedrawCase{2, 141, 150, true}, RedrawCase{2, 139, 150, false},
                    RedrawCase{3, 49, 50, false}, RedrawCase{3, 70, 50, false},
                    RedrawCase{1, 60, 50, false}),
    [](const auto& info) {
        const auto& c = info.param;
        return namePart("Level", c.level) + namePart("_X", c.x) + namePart("_RedLine", c.redLine);
    });

} // namespace
