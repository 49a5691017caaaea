// Stage 3: a red line of its own for every invader, the direction to measure and its arrow.
#include "tests/playfield/PlayFieldFixture.h"

#include "playfield/MidStageBounds.h"
#include "tests/support/CaseName.h"

#include <cmath>
#include <cstdlib>

using namespace platform;

namespace {

// A level and a scale in pixels per millimetre; each pair starts its own stage-3 play field.
struct MidCase {
    int16_t level;
    int16_t pxPerMm;
};

class MidPlacementTest : public PlayFieldFixture, public ::testing::WithParamInterface<MidCase> {
protected:
    // Every test begins on stage 3 at a score of 300, with the random scale steered to the case's
    // pxPerMm, so an invader is already placed before the first placeNext.
    void SetUp() override { startPlayField(GetParam().level, 3, 300, GetParam().pxPerMm); }

    // The next invader of the stage, placed after the two latest hits at 100 and 150.
    void placeNext() {
        state().gLastHit1 = 100;
        state().gLastHit2 = 150;
        harness().advanceMs(7);
        field().NextInvader();
    }

    // The screen column of a ruler x inside the play area.
    int column(double x) { return static_cast<int>(std::floor(field().picMain.toPixelX(x) + 0.5)); }

    // The first column past the control: x 100 with width 20 gives 120.
    static int rightEdge(const Control& control) {
        return control.bounds().x + control.bounds().width;
    }
};

TEST_P(MidPlacementTest, RedLineAndInvaderKeepTheLevelsRanges) {
    const int16_t level = GetParam().level;
    // The expected ranges come from the same midStageBounds call, with the same 636, that
    // MidStageBoundsTest checks case by case.
    const MidStageBounds bounds = midStageBounds(level, GetParam().pxPerMm, 636);
    for (int placement = 0; placement < 50; ++placement) {
        placeNext();
        const frmInv& form = field();
        const int16_t base = form.mBaseX;
        const int16_t x = invaderX();
        SCOPED_TRACE("red line " + std::to_string(base) + ", invader " + std::to_string(x));
        EXPECT_EQ(form.mMaxX, bounds.maxX);
        // The red line stands on whole centimetres, never below 50, and at most at the level's
        // redLineHigh.
        EXPECT_EQ(base % 10, 0);
        EXPECT_GE(base, 50);
        EXPECT_LE(base, bounds.redLineHigh);
        EXPECT_GE(x, bounds.invaderLow);
        EXPECT_LE(x, bounds.maxX);
        // The invader never shares the red line's place, and never takes one of the two latest
        // hits set by placeNext.
        EXPECT_NE(x, base);
        EXPECT_NE(x, 100);
        EXPECT_NE(x, 150);
        // Level 1 keeps the invader on whole centimetres; level 2 keeps it at least 1 cm from the
        // line and off whole centimetres; level 3 needs only the range.
        if (level == 1) {
            EXPECT_EQ(x % 10, 0);
        }
        if (level == 2) {
            EXPECT_GE(std::abs(x - base), 10);
            EXPECT_NE(x % 10, 0);
        }
        // Since x never equals the line, mDir is always +1 or -1: +1 when the invader lies right
        // of the line.
        EXPECT_EQ(form.mDir, x > base ? 1 : -1);
        EXPECT_EQ(invaderY(), 300);
        // A new placement leaves input open.
        EXPECT_EQ(form.mLocked, 0);
    }
}

TEST_P(MidPlacementTest, RedLineAndGunStandAtTheLinesPlace) {
    for (int placement = 0; placement < 20; ++placement) {
        placeNext();
        const frmInv& form = field();
        const double base = form.mBaseX;
        EXPECT_TRUE(form.lineBase.visible());
        // The red line is vertical at mBaseX and runs from y 1 to 312.
        EXPECT_DOUBLE_EQ(form.lineBase.x1(), base);
        EXPECT_DOUBLE_EQ(form.lineBase.x2(), base);
        EXPECT_DOUBLE_EQ(form.lineBase.y1(), 1);
        EXPECT_DOUBLE_EQ(form.lineBase.y2(), 312);
        // The gun is centred on the red line: its 32 pixels start 16 left of the line.
        EXPECT_EQ(form.imgShooter.bounds().x, column(base) - 16);
        // The invader's marker line starts at the invader's x.
        EXPECT_TRUE(form.lineInv[0].visible());
        EXPECT_DOUBLE_EQ(form.lineInv[0].x1(), invaderX());
    }
}

TEST_P(MidPlacementTest, RightArrowStartsOnTheLineAndLeftArrowLiesWhollyLeftOfIt) {
    bool sawRight = false;
    bool sawLeft = false;
    // Up to 200 placements run, stopping early once both directions have appeared; the checks
    // after the loop fail if one never does.
    for (int placement = 0; placement < 200 && !(sawRight && sawLeft); ++placement) {
        placeNext();
        const frmInv& form = field();
        const int line = column(form.mBaseX);
        const bool right = invaderX() > form.mBaseX;
        SCOPED_TRACE("red line " + std::to_string(form.mBaseX) + ", invader " +
                     std::to_string(invaderX()));
        EXPECT_EQ(form.imgR.visible(), right);
        EXPECT_EQ(form.imgL.visible(), !right);
        // Each side has two word labels, shown only with its own arrow.
        for (size_t word = 0; word < 2; ++word) {
            EXPECT_EQ(form.lblR[word].visible(), right);
            EXPECT_EQ(form.lblL[word].visible(), !right);
        }
        if (right) {
            sawRight = true;
            // The right arrow and its words all start at the red line's column.
            EXPECT_EQ(form.imgR.bounds().x, line);
            EXPECT_EQ(form.lblR[0].bounds().x, line);
            EXPECT_EQ(form.lblR[1].bounds().x, line);
        } else {
            sawLeft = true;
            // The left arrow ends at the line; its words end pxPerMm pixels earlier, so at 4 px/mm
            // with the line at column 200 they end at 196.
            EXPECT_EQ(rightEdge(form.imgL), line);
            // The words end 1 mm before the line.
            EXPECT_EQ(rightEdge(form.lblL[0]), line - GetParam().pxPerMm);
            EXPECT_EQ(rightEdge(form.lblL[1]), line - GetParam().pxPerMm);
        }
    }
    EXPECT_TRUE(sawRight);
    EXPECT_TRUE(sawLeft);
}

TEST_P(MidPlacementTest, AShotMeasuredFromTheRedLineTowardTheInvaderHits) {
    for (const int direction : {1, -1}) {
        for (int placement = 0; placement < 200 && field().mDir != direction; ++placement) {
            placeNext();
        }
        // Stops this direction if 200 placements never gave it.
        ASSERT_EQ(field().mDir, direction);
        const int16_t rest = state().gRest;
        fireAt(distanceToInvader());
        // A hit takes one invader off gRest.
        EXPECT_EQ(state().gRest, rest - 1) << "direction " << direction;
        // 1500 ms pass before the loop places invaders for the other direction.
        harness().advanceMs(1500);
    }
}

INSTANTIATE_TEST_SUITE_P(Levels, MidPlacementTest,
                         ::testing::Values(MidCase{1, 3}, MidCase{1, 4}, MidCase{2, 4},
                                           MidCase{2, 5}, MidCase{3, 3}, MidCase{3, 5}),
                         [](const auto& info) {
                             const auto& c = info.param;
                             // Test names are built from the level and the scale.
                             return namePart("Level", c.level) + namePart("_PxPerMm", c.pxPerMm);
                         });

} // namespace
