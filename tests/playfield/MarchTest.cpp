// The invaders' march: the pace rules, the landing and the march sound.
#include "tests/playfield/PlayFieldFixture.h"

#include "playfield/MarchInterval.h"
#include "tests/support/CaseName.h"

using namespace platform;

namespace {

// Inputs to marchInterval and its expected result: height, invaders left, level, whether
// designated is set, and score.
struct IntervalCase {
    int16_t height;
    int16_t rest;
    int16_t level;
    bool designated;
    int32_t score;
    int interval;
};

class MarchIntervalTest : public ::testing::TestWithParam<IntervalCase> {};

TEST_P(MarchIntervalTest, FirstRuleThatAppliesWins) {
    const IntervalCase& c = GetParam();
    EXPECT_EQ(marchInterval(c.height, c.rest, c.level, c.designated, c.score), c.interval);
}

// Worked: at height 300 with five left on level 1, 340 points give 300 and 330 give 1200; on level
// 3 with three left, height 300 gives 150 and 299 gives 149; one left gives 100 on levels 1 and 4;
// on level 4 designated unset gives 600 against 450; at height 6 the result is 2 or 3.
INSTANTIATE_TEST_SUITE_P(
    Rules, MarchIntervalTest,
    ::testing::Values(
        IntervalCase{300, 5, 1, true, 340, 300}, IntervalCase{300, 5, 1, true, 330, 1200},
        IntervalCase{300, 7, 2, true, 399, 300}, IntervalCase{300, 3, 3, true, 350, 150},
        IntervalCase{299, 3, 3, true, 350, 149}, IntervalCase{300, 10, 1, true, 350, 1200},
        IntervalCase{300, 4, 2, true, 3050, 1200}, IntervalCase{300, 1, 1, true, 330, 100},
        IntervalCase{300, 1, 4, true, 330, 100}, IntervalCase{300, 5, 4, true, 330, 450},
        IntervalCase{101, 5, 4, true, 350, 151}, IntervalCase{300, 5, 4, false, 350, 600},
        IntervalCase{6, 1, 1, true, 300, 2}, IntervalCase{6, 3, 1, true, 350, 3}),
    [](const auto& info) {
        // Names join all five inputs, so no two cases clash.
        const auto& c = info.param;
        return namePart("Height", c.height) + namePart("_Rest", c.rest) +
               namePart("_Level", c.level) + (c.designated ? "_Designated" : "_NotDesignated") +
               namePart("_Score", c.score);
    });

class MarchTest : public PlayFieldFixture {};

TEST_F(MarchTest, ThreeHundredFortyPointsAndFiveLeftStepEveryThreeTenthsAtTheTop) {
    startPlayField(1, 1, 340);
    state().gRest = 5;
    // The first step comes at 400 ms, from 300 to 297; at 340 points the next is due 300 ms later,
    // at 700.
    harness().advanceMs(400);
    EXPECT_EQ(invaderY(), 297);
    harness().advanceMs(299);
    EXPECT_EQ(invaderY(), 297);
    harness().advanceMs(1);
    EXPECT_EQ(invaderY(), 294);
}

TEST_F(MarchTest, ThreeHundredThirtyPointsKeepTheSlowPace) {
    startPlayField(1, 1, 330);
    state().gRest = 5;
    harness().advanceMs(400);
    // At 330 points the second step waits the full 1200 ms, until 1600.
    harness().advanceMs(1199);
    EXPECT_EQ(invaderY(), 297);
    harness().advanceMs(1);
    EXPECT_EQ(invaderY(), 294);
}

TEST_F(MarchTest, PictureCentresOnTheInvadersPlace) {
    startPlayField(1, 1, 300, 4);
    moveInvaderTo(50);
    harness().advanceMs(400);
    const Rect picture = field().imgInv[0].bounds();
    // The picture is 32 px wide with its left at the centre minus 16: (50 + 2) * 4 - 16 = 192.
    EXPECT_EQ(picture.x, (50 + 2) * 4 - 16);
    EXPECT_EQ(picture.y, 312 - 316);
    EXPECT_EQ(picture.width, 32);
}

TEST_F(MarchTest, LandsOnTheStepFromSixToThree) {
    startPlayField(1, 1);
    state().gInvY[0] = 9;
    // From 9 the step at 400 ms reaches 6 with input still open; 36 ms later the step to 3 lands,
    // the picture stays, the march stops, the field locks and the first game-over timer starts.
    harness().advanceMs(400);
    EXPECT_EQ(invaderY(), 6);
    EXPECT_EQ(field().mLocked, 0);
    EXPECT_TRUE(field().tmrInv[0].enabled());
    harness().advanceMs(35);
    EXPECT_EQ(invaderY(), 6);
    harness().advanceMs(1);
    EXPECT_EQ(invaderY(), 3);
    EXPECT_TRUE(field().imgInv[0].visible());
    EXPECT_FALSE(field().tmrInv[0].enabled());
    EXPECT_EQ(field().mLocked, 1);
    EXPECT_TRUE(field().tmrGameOver1.enabled());
}

TEST_F(MarchTest, MarchSoundAlternatesPosesAndFallsSilentWhileInputIsLocked) {
    startPlayField(1, 1);
    moveInvaderTo(30);
    const auto marches = [this] {
        std::vector<std::string> bu;
        for (const auto& file : sounds()) {
            // rfind from position 0 matches only a leading "bu", so this keeps just the march
            // sounds.
            if (file.rfind("bu", 0) == 0) {
                bu.push_back(file);
            }
        }
        return bu;
    };
    // Steps at 0.4 s (pose 0) and 1.6 s (pose 1); a missed 9-cm shot fired at 1.0 s keeps
    // input locked until the end of its shake at 2.6 s.
    harness().advanceMs(1000);
    typeLength(90);
    harness().advanceMs(1700);
    EXPECT_EQ(invaderY(), 294);
    // Two steps were taken, down to 294, but only pose 0 was heard; the step at 1.6 s fell inside
    // the lock.
    EXPECT_EQ(marches(), (std::vector<std::string>{"bu0.wav"}));
    // Then steps at 2.788 s (pose 0) and 3.964 s (pose 1) with input open.
    harness().advanceMs(1300);
    EXPECT_EQ(invaderY(), 288);
    EXPECT_EQ(marches(), (std::vector<std::string>{"bu0.wav", "bu0.wav", "bu1.wav"}));
}

} // namespace
