// Bringing on the next invader in stages 1 and 2: its place by level, and the open input.
#include "tests/playfield/PlayFieldFixture.h"

#include "playfield/InvaderRange.h"
#include "tests/support/CaseName.h"

#include <functional>

using namespace platform;

namespace {

// One scale with its largest whole-centimetre and largest millimetre invader x.
struct RangeCase {
    int16_t pxPerMm;
    int16_t wholeCentimetres;
    int16_t millimetres;
};

class InvaderRangeTest : public ::testing::TestWithParam<RangeCase> {};

TEST_P(InvaderRangeTest, LargestPlaceByScale) {
    // Both limits take 636 and the scale: 3 px/mm gives 200 and 209, 4 gives 140 and 155, 5 gives
    // 110 and 122.
    EXPECT_EQ(wholeCentimetreMaxX(636, GetParam().pxPerMm), GetParam().wholeCentimetres);
    EXPECT_EQ(millimetreMaxX(636, GetParam().pxPerMm), GetParam().millimetres);
}

INSTANTIATE_TEST_SUITE_P(Scales, InvaderRangeTest,
                         ::testing::Values(RangeCase{3, 200, 209}, RangeCase{4, 140, 155},
                                           RangeCase{5, 110, 122}),
                         [](const auto& info) {
                             const auto& c = info.param;
                             return namePart("PxPerMm", c.pxPerMm);
                         });

// One case: a level, stage and scale, the expected lowest and highest x, and a rule every x must
// meet.
struct PlacementCase {
    int16_t level;
    int16_t stage;
    int16_t pxPerMm;
    int16_t lowest;
    int16_t highest;
    std::function<bool(int16_t)> allowed;
};

class PlacementTest : public PlayFieldFixture,
                      public ::testing::WithParamInterface<PlacementCase> {};

// Sixty placements run with the history fixed at 100, 50 and the highest place, so every x must
// avoid all three, even the range's top.
TEST_P(PlacementTest, EveryPlaceKeepsTheLevelsRuleAndAvoidsTheLatestHits) {
    const PlacementCase& c = GetParam();
    startPlayField(c.level, c.stage, 300, c.pxPerMm);
    EXPECT_EQ(field().mMaxX, c.highest);
    for (int draw = 0; draw < 60; ++draw) {
        state().gLastHit1 = 100;
        state().gLastHit2 = 50;
        state().gLastHit3 = c.highest;
        // Time moves 7 ms between placements.
        harness().advanceMs(7);
        field().NextInvader();
        const int16_t x = invaderX();
        EXPECT_GE(x, c.lowest);
        EXPECT_LE(x, c.highest);
        EXPECT_TRUE(c.allowed(x)) << x;
        EXPECT_NE(x, 100);
        EXPECT_NE(x, 50);
        EXPECT_NE(x, c.highest);
    }
}

// Level 1 takes whole centimetres up to the whole-centimetre limit; level 2 takes places off whole
// centimetres from 11 up to the millimetre limit; level 3 takes any millimetre from 1. Each
// highest value matches InvaderRangeTest for its scale.
INSTANTIATE_TEST_SUITE_P(Levels, PlacementTest,
                         ::testing::Values(PlacementCase{1, 1, 3, 10, 200,
                                                         [](int16_t x) {
                                                             return x % 10 == 0;
                                                         }},
                                           PlacementCase{1, 2, 4, 10, 140,
                                                         [](int16_t x) {
                                                             return x % 10 == 0;
                                                         }},
                                           PlacementCase{2, 1, 5, 11, 122,
                                                         [](int16_t x) {
                                                             return x % 10 != 0;
                                                         }},
                                           PlacementCase{2, 2, 3, 11, 209,
                                                         [](int16_t x) {
                                                             return x % 10 != 0;
                                                         }},
                                           PlacementCase{3, 1, 4, 1, 155,
                                                         [](int16_t) {
                                                             return true;
                                                         }}),
                         [](const auto& info) {
                             const auto& c = info.param;
                             return namePart("Level", c.level) + namePart("_Stage", c.stage);
                         });

class PlacementStepsTest : public PlayFieldFixture {};

TEST_F(PlacementStepsTest, NewInvaderShowsItsMarkerAtOnceAndItsPictureOneMarchStepLater) {
    startPlayField(1, 1, 300, 4);
    frmInv& form = field();
    EXPECT_EQ(invaderY(), 300);
    EXPECT_TRUE(form.lineInv[0].visible());
    EXPECT_NEAR(form.lineInv[0].x1(), invaderX(), 1e-6);
    EXPECT_NEAR(form.lineInv[0].y1(), 1, 1e-6);
    // The marker appears at once, from y 1 to 30, at the invader's x.
    EXPECT_NEAR(form.lineInv[0].y2(), 30, 1e-6);
    EXPECT_FALSE(form.lineInv[1].visible());
    // Unused slots and gHitIndex hold 999 after placement.
    EXPECT_EQ(state().gInvX[1], 999);
    EXPECT_EQ(state().gInvY[2], 999);
    EXPECT_EQ(state().gHitIndex, 999);
    EXPECT_EQ(form.mLocked, 0);
    EXPECT_TRUE(form.picMsg.visible());
    // The keyboard prompt is shown, and in level 1 the centimetre box blinks.
    EXPECT_EQ(form.lblMsg[0].caption(), "キーボードから");
    EXPECT_TRUE(form.tmrInv[0].enabled());
    EXPECT_TRUE(form.tmrCm.enabled());
    EXPECT_FALSE(form.tmrMm.enabled());
    EXPECT_FALSE(form.tmrUfo.enabled());

    // The picture stays hidden for 399 ms and appears at exactly 400 ms, the first march step.
    harness().advanceMs(399);
    EXPECT_FALSE(form.imgInv[0].visible());
    harness().advanceMs(1);
    EXPECT_TRUE(form.imgInv[0].visible());
}

TEST_F(PlacementStepsTest, LevelThreeBlinksTheMillimetreBox) {
    // Level 3 blinks the millimetre box and not the centimetre one.
    startPlayField(3, 2);
    EXPECT_TRUE(field().tmrMm.enabled());
    EXPECT_FALSE(field().tmrCm.enabled());
}

TEST_F(PlacementStepsTest, UfoSetsOutWithTheSeventhInvaderOnly) {
    startPlayField(2, 1);
    // Of the gRest values tried, only 4 starts the UFO timer at placement.
    for (int16_t rest : {5, 3}) {
        state().gRest = rest;
        field().NextInvader();
        EXPECT_FALSE(field().tmrUfo.enabled()) << rest;
    }
    state().gRest = 4;
    field().NextInvader();
    EXPECT_TRUE(field().tmrUfo.enabled());
}

TEST_F(PlacementStepsTest, NoneLeftClearsTheStageAndLeavesTheFieldAsItIs) {
    startPlayField(1, 1);
    // A digit typed before placement shows whether the field is touched; with gRest at 0 the
    // caption and the invader stay as they were, input locks and the stage-clear timer starts.
    typeDigits("3");
    const int16_t x = invaderX();
    state().gRest = 0;
    field().NextInvader();
    EXPECT_EQ(field().lblCmMm[0].caption(), "3");
    EXPECT_EQ(invaderX(), x);
    EXPECT_EQ(field().mLocked, 1);
    EXPECT_TRUE(field().tmrMsgSClear.enabled());
}

} // namespace
