// The rules of a shot's outcome: points by level and band, the bonus, the texts, the pauses.
#include "playfield/AfterHitStep.h"
#include "playfield/AfterMissStep.h"
#include "playfield/HitPoints.h"
#include "playfield/LevelTable.h"
#include "playfield/PointsLabelLeft.h"
#include "playfield/ShotLengthText.h"
#include "tests/support/CaseName.h"

#include <gtest/gtest.h>

namespace {

// The largest value the generator gives, just below 1.
constexpr float kAlmostOne = 1.0f - 1.0f / 16777216.0f;

// One case: a level and colour band, a generator draw r in [0, 1), whether the band's points are
// drawn, and the points expected.
struct PointsCase {
    int16_t level;
    int16_t band;
    float r;
    bool drawn;
    int32_t points;
};

class HitPointsTest : public ::testing::TestWithParam<PointsCase> {};

TEST_P(HitPointsTest, PointsByLevelAndBand) {
    const PointsCase& c = GetParam();
    EXPECT_EQ(hitPointsAreDrawn(c.level, c.band), c.drawn);
    // The level's points table from levelSettings is passed in, with r choosing within a drawn
    // band's range.
    EXPECT_EQ(hitPoints(c.level, c.band, levelSettings(c.level).points, c.r), c.points);
}

// Fixed bands pay the same whatever r is (level 1 band 3 gives 50 at r 0.5); drawn bands run from
// their r = 0 value to their near-1 value, e.g. level 2 band 3 from 100 to 300 and level 4 band 3
// from 800 to 2000.
INSTANTIATE_TEST_SUITE_P(
    Table, HitPointsTest,
    ::testing::Values(PointsCase{1, 0, 0.5f, false, 20}, PointsCase{1, 3, 0.5f, false, 50},
                      PointsCase{2, 2, 0.5f, false, 60}, PointsCase{2, 3, 0, true, 100},
                      PointsCase{2, 3, kAlmostOne, true, 300}, PointsCase{3, 1, 0.5f, false, 70},
                      PointsCase{3, 2, 0, true, 80}, PointsCase{3, 2, kAlmostOne, true, 200},
                      PointsCase{3, 3, 0, true, 100}, PointsCase{3, 3, kAlmostOne, true, 500},
                      PointsCase{4, 0, 0, true, 80}, PointsCase{4, 0, kAlmostOne, true, 200},
                      PointsCase{4, 1, kAlmostOne, true, 500}, PointsCase{4, 2, 0, true, 500},
                      PointsCase{4, 2, kAlmostOne, true, 1000}, PointsCase{4, 3, 0, true, 800},
                      PointsCase{4, 3, kAlmostOne, true, 2000}),
    [](const auto& info) {
        const auto& c = info.param;
        // The r part of the name is truncated to a whole percent: 0 → 0, 0.5 → 50, kAlmostOne →
        // 99, keeping names unique within a level and band.
        return namePart("Level", c.level) + namePart("_Band", c.band) +
               namePart("_RandomPercent", static_cast<int>(c.r * 100));
    });

TEST(BonusTest, OneDrawInTenFromTheFifthHitOn) {
    // The cases show a bonus for draws in [0.7, 0.8) with a second argument of 6 or 1, and none at
    // 7 or for draws of 0.69 or 0.8.
    EXPECT_TRUE(bonusComes(0.75f, 6));
    EXPECT_TRUE(bonusComes(0.79f, 1));
    EXPECT_FALSE(bonusComes(0.75f, 7));
    EXPECT_FALSE(bonusComes(0.69f, 6));
    EXPECT_FALSE(bonusComes(0.8f, 6));
    // Bonus points rise in steps of 1000 with the draw: 1000 at 0, 2000 at 0.5, 3000 just below 1.
    EXPECT_EQ(bonusPoints(0), 1000);
    EXPECT_EQ(bonusPoints(0.5f), 2000);
    EXPECT_EQ(bonusPoints(kAlmostOne), 3000);
}

TEST(ShotLengthTextTest, TypedLengthInTheLevelsUnitsWithBlanks) {
    // Levels 1, 2 and 4 and level 3 each have their own units: whole centimetres in level 1,
    // centimetres and millimetres in levels 2 and 4, millimetres in level 3. Every text starts
    // with a blank, and a length of 0 still shows its zero digits.
    EXPECT_EQ(shotLengthText(1, 120), " 12cm");
    EXPECT_EQ(shotLengthText(2, 239), " 23cm 9mm");
    EXPECT_EQ(shotLengthText(4, 50), " 5cm 0mm");
    EXPECT_EQ(shotLengthText(3, 45), " 45mm");
    EXPECT_EQ(shotLengthText(1, 0), " 0cm");
    EXPECT_EQ(shotLengthText(2, 0), " 0cm 0mm");
    EXPECT_EQ(shotLengthText(3, 0), " 0mm");
}

// One case: a stage, an invader x in millimetres, and the label's expected left edge.
struct LabelCase {
    int16_t stage;
    int16_t x;
    double left;
};

class PointsLabelLeftTest : public ::testing::TestWithParam<LabelCase> {};

// At 4 pixels per millimetre the play area is 159 mm wide, half of it 79 mm; the label is 5 mm.
TEST_P(PointsLabelLeftTest, BesideTheInvaderTowardTheMiddle) {
    EXPECT_DOUBLE_EQ(pointsLabelLeft(GetParam().stage, GetParam().x, 4, 79, 5), GetParam().left);
}

// In stage 1, x 79 puts the label 3 mm right (82), while x 80 puts it ending 3 mm left with its 5
// mm taken off (72); stage 2 adds 5 mm to both; stage 3 switches between 119 and 120 instead.
INSTANTIATE_TEST_SUITE_P(Sides, PointsLabelLeftTest,
                         ::testing::Values(LabelCase{1, 79, 82}, LabelCase{1, 80, 72},
                                           LabelCase{2, 79, 87}, LabelCase{2, 80, 77},
                                           LabelCase{3, 119, 122}, LabelCase{3, 120, 112}),
                         [](const auto& info) {
                             const auto& c = info.param;
                             return namePart("Stage", c.stage) + namePart("_X", c.x);
                         });

TEST(AfterHitStepTest, PauseTableByLevel) {
    // afterHitStep takes the level and the tick count since the hit; each level has its own table,
    // e.g. level 3 waits through tick 14 and brings the next invader at 15.
    EXPECT_EQ(afterHitStep(1, 2), AfterHitStep::Wait);
    EXPECT_EQ(afterHitStep(1, 3), AfterHitStep::HideBurst);
    EXPECT_EQ(afterHitStep(3, 14), AfterHitStep::Wait);
    EXPECT_EQ(afterHitStep(3, 15), AfterHitStep::NextInvader);
    EXPECT_EQ(afterHitStep(4, 2), AfterHitStep::HideBurst);
    EXPECT_EQ(afterHitStep(4, 3), AfterHitStep::Wait);
    EXPECT_EQ(afterHitStep(4, 6), AfterHitStep::HidePointsAndNext);
}

TEST(AfterMissStepTest, ShakeTableByLevel) {
    // At level 2 the miss runs 18 ticks: four up-down jumps, a settle, eight waits, then input
    // reopens.
    const std::array<AfterMissStep, 18> slow{
        AfterMissStep::JumpUp,   AfterMissStep::JumpDown, AfterMissStep::JumpUp,
        AfterMissStep::JumpDown, AfterMissStep::JumpUp,   AfterMissStep::JumpDown,
        AfterMissStep::JumpUp,   AfterMissStep::JumpDown, AfterMissStep::Settle,
        AfterMissStep::Wait,     AfterMissStep::Wait,     AfterMissStep::Wait,
        AfterMissStep::Wait,     AfterMissStep::Wait,     AfterMissStep::Wait,
        AfterMissStep::Wait,     AfterMissStep::Wait,     AfterMissStep::Reopen};
    for (int16_t tick = 1; tick <= 18; ++tick) {
        EXPECT_EQ(afterMissStep(2, tick), slow[static_cast<size_t>(tick - 1)]) << tick;
    }
    // At level 4 the same shake is shorter: two jumps up and down, a settle, two waits, a reopen
    // at tick 8.
    const std::array<AfterMissStep, 8> fast{AfterMissStep::JumpUp, AfterMissStep::JumpDown,
                                            AfterMissStep::JumpUp, AfterMissStep::JumpDown,
                                            AfterMissStep::Settle, AfterMissStep::Wait,
                                            AfterMissStep::Wait,   AfterMissStep::Reopen};
    for (int16_t tick = 1; tick <= 8; ++tick) {
        EXPECT_EQ(afterMissStep(4, tick), fast[static_cast<size_t>(tick - 1)]) << tick;
    }
}

} // namespace
