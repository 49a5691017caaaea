// What a hit or a miss does on the play field: score, texts, points label and what follows.
#include "tests/playfield/PlayFieldFixture.h"

#include "playfield/ColourBand.h"
#include "tests/support/CaseName.h"

using namespace platform;

namespace {

class OutcomeTest : public PlayFieldFixture {};

TEST_F(OutcomeTest, MissAtFortyLeavesTenShakesAndOpensInputAgainAfterNineTenths) {
    // Level 3, stage 1, score 40, 4 px/mm: a shot of 21 at an invader at 20 misses and costs 30
    // points, leaving 10.
    startPlayField(3, 1, 40, 4);
    moveInvaderTo(20);
    fireAt(21);
    const frmInv& form = field();
    EXPECT_EQ(state().gScore, 10);
    EXPECT_EQ(form.lblScore.caption(), "10");
    EXPECT_TRUE(form.lblHitMsg.visible());
    EXPECT_EQ(form.lblHitMsg.caption(), "ミス !!");
    EXPECT_EQ(form.lblHitX.caption(), " 21mm");
    // The millimetre box keeps the last digit typed; 21 mm is typed as "21", so it shows "0".
    EXPECT_EQ(form.lblCmMm[1].caption(), "0");
    const std::array<int, 9> tops{-2, 0, -2, 0, -2, 0, -2, 0, 0};
    // Each 50 ms tick moves the play area's top: -2 and 0 alternate for eight ticks, and the ninth
    // settles it at 0.
    for (size_t tick = 0; tick < tops.size(); ++tick) {
        advanceTicks(1);
        EXPECT_EQ(form.picMain.bounds().y, tops[tick]) << tick + 1;
    }
    // Through tick 17 input stays locked with the message shown; tick 18 reopens it, hides the
    // shot line and leaves the invader at 20.
    advanceTicks(8);
    EXPECT_EQ(form.mLocked, 1);
    EXPECT_TRUE(form.lblHitMsg.visible());
    advanceTicks(1);
    EXPECT_EQ(form.mLocked, 0);
    EXPECT_FALSE(form.lblHitMsg.visible());
    EXPECT_FALSE(form.lineShoot.visible());
    EXPECT_NEAR(form.lineShoot.x1(), 0, 1e-6);
    EXPECT_EQ(invaderX(), 20);
    EXPECT_FALSE(form.picMsg.visible());
}

TEST_F(OutcomeTest, MissAtThirtyEndsTheGameWithNoMissTexts) {
    // Level 1 at score 30: the 30-point miss leaves 0 and ends the game, so the lock stays on and
    // no shake timer runs.
    startPlayField(1, 1, 30);
    moveInvaderTo(20);
    fireAt(30);
    EXPECT_EQ(state().gScore, 0);
    EXPECT_EQ(field().lblScore.caption(), "0");
    EXPECT_FALSE(field().lblHitMsg.visible());
    EXPECT_EQ(field().mLocked, 1);
    EXPECT_FALSE(field().tmrAfterMiss.enabled());
}

struct BandCase {
    int16_t startHeight; // the height the first march step draws the invader at
    int16_t band;        // the band of the height 3 pixels lower, which the hit counts
    int32_t points;      // in the easiest level
};

class HitBandTest : public PlayFieldFixture, public ::testing::WithParamInterface<BandCase> {};

// The first march step comes 400 ms after the placement, before the 50-mm shot resolves.
TEST_P(HitBandTest, EasiestLevelPaysByTheBandReachedAndShowsNoPoints) {
    const BandCase& c = GetParam();
    startPlayField(1, 1);
    moveInvaderTo(50);
    state().gInvY[0] = c.startHeight;
    typeLength(50);
    advanceTicks(8);
    const int16_t drawnBand = colourBand(c.startHeight);
    EXPECT_EQ(field().imgInv[0].picture(), state().gInvPic[0][static_cast<size_t>(drawnBand)]);
    // Two more ticks make the 10 that ticksToResolve(50) gives (5 + 0 + 1 + 4), so the hit
    // resolves here.
    advanceTicks(2);
    EXPECT_EQ(state().gScore, 300 + c.points);
    // The hit picture is row 2 in the band 3 pixels below the start: 243 → 240 falls in band 3 for
    // 50 points, while 242 → 239 falls in band 2 for 40.
    EXPECT_EQ(field().imgInv[0].picture(), state().gInvPic[2][static_cast<size_t>(c.band)]);
    EXPECT_EQ(field().lblHitPoint.style().foreColor, bandColour(c.band));
    // Level 1 sets the points caption and colour but keeps the label hidden.
    EXPECT_FALSE(field().lblHitPoint.visible());
    EXPECT_EQ(field().lblHitPoint.caption(), std::to_string(c.points));
    EXPECT_EQ(field().lblHitMsg.caption(), "ヒット!!");
    EXPECT_EQ(field().lblHitX.caption(), " 5cm");
    EXPECT_EQ(state().gRest, 9);
    EXPECT_EQ(field().lblRest.caption(), "9");
}

INSTANTIATE_TEST_SUITE_P(Bands, HitBandTest,
                         ::testing::Values(BandCase{242, 2, 40}, BandCase{240, 2, 40},
                                           BandCase{243, 3, 50}, BandCase{83, 1, 30},
                                           BandCase{82, 0, 20}, BandCase{300, 3, 50}),
                         [](const auto& info) {
                             const auto& c = info.param;
                             return namePart("StartHeight", c.startHeight);
                         });

TEST_F(OutcomeTest, PointsLabelStandsBesideTheInvaderInTheBandsColour) {
    // Level 2, score 300, 4 px/mm, invader at 55 at height 50; fireAt(55) runs 5 + 5 + 1 + 4 = 15
    // ticks.
    startPlayField(2, 1, 300, 4);
    moveInvaderTo(55);
    state().gInvY[0] = 50;
    fireAt(55);
    const frmInv& form = field();
    EXPECT_EQ(invaderY(), 44);
    EXPECT_TRUE(form.lblHitPoint.visible());
    EXPECT_EQ(form.lblHitPoint.caption(), "40");
    EXPECT_EQ(form.lblHitPoint.style().foreColor, rgb(255, 0, 0));
    // The label's left edge is (55 + 3 + 2) × 4 = 240 pixels, and its top is 312 − (44 + 7) = 261
    // from the invader's height of 44.
    EXPECT_EQ(form.lblHitPoint.bounds().x, (55 + 3 + 2) * 4);
    EXPECT_EQ(form.lblHitPoint.bounds().y, 312 - (44 + 7));
    EXPECT_EQ(form.lblHitX.caption(), " 5cm 5mm");
}

TEST_F(OutcomeTest, HitMovesTheHistoryOnAndThePauseBringsTheNextInvader) {
    // Level 1: a hit at 30 moves the history on: the old first hit (100) becomes the second, and
    // the old second (70) becomes the third.
    startPlayField(1, 1);
    state().gLastHit2 = 70;
    moveInvaderTo(30);
    fireAt(30);
    EXPECT_EQ(state().gLastHit1, 30);
    EXPECT_EQ(state().gLastHit2, 100);
    EXPECT_EQ(state().gLastHit3, 70);
    EXPECT_EQ(field().mLocked, 1);
    // With 100 ms ticks the burst is still shown after tick 2 and hidden at tick 3; input stays
    // locked through tick 14, and tick 15 reopens it with a new invader at height 300 away from
    // 30.
    advanceTicks(2, 100);
    EXPECT_TRUE(field().imgInv[0].visible());
    advanceTicks(1, 100);
    EXPECT_FALSE(field().imgInv[0].visible());
    advanceTicks(11, 100);
    EXPECT_EQ(field().mLocked, 1);
    EXPECT_TRUE(field().lblHitMsg.visible());
    advanceTicks(1, 100);
    EXPECT_EQ(field().mLocked, 0);
    EXPECT_FALSE(field().lblHitMsg.visible());
    EXPECT_NE(invaderX(), 30);
    EXPECT_EQ(invaderY(), 300);
    EXPECT_EQ(state().gRest, 9);
}

} // namespace
