// The ruler as the screen shows it: ticks, band, zero line, dots, ornaments and legend.
#include "tests/playfield/PlayFieldFixture.h"
#include "tests/support/CaseName.h"

using namespace platform;

namespace {

constexpr Color kBlack = rgb(0, 0, 0);
constexpr Color kRed = rgb(255, 0, 0);
// Row 312 of the play area is the ruler's top edge, y = 0.
constexpr int kRulerTopRow = 312;
// Width in pixels of the play area. In stage 2 the ruler runs leftwards from this edge, so
// column() subtracts from it.
constexpr int kWidth = 636;

// One stage at one scale. pxPerMm is the number of screen pixels per ruler millimetre, and it
// multiplies every offset the tests below use.
struct RulerCase {
    int16_t stage;
    int16_t pxPerMm;
};

class RulerDrawingTest : public PlayFieldFixture, public ::testing::WithParamInterface<RulerCase> {
protected:
    // Every case plays level 2 with a score of 300, so only the stage and the scale vary.
    void SetUp() override { startPlayField(2, GetParam().stage, 300, GetParam().pxPerMm); }

    // The screen column of a ruler x, in the stage's direction.
    int column(double x) const {
        // Stage 1 puts x = -2 at column 0, leaving room for the 2-mm band. Stage 2 mirrors that
        // from the right edge, and stage 3 puts x = 40 at column 0. At 5 px/mm, for example, x =
        // 41 lands on column 215 in stage 1, 421 in stage 2 and 5 in stage 3.
        const int k = GetParam().pxPerMm;
        switch (GetParam().stage) {
        case 2:
            return static_cast<int>(kWidth - (x + 2) * k);
        case 3:
            return static_cast<int>((x - 40) * k);
        default:
            return static_cast<int>((x + 2) * k);
        }
    }
};

TEST_P(RulerDrawingTest, MillimetreTicksStandAtTheirColumnsAndNotBetween) {
    const int k = GetParam().pxPerMm;
    const Canvas area = playArea();
    // One row below the top edge lies inside every tick, however short.
    const int row = kRulerTopRow + 1;
    for (int x : {41, 42, 99}) {
        EXPECT_EQ(area.at(column(x), row), kBlack) << "tick at " << x;
        // A plain millimetre tick reaches 4 mm down, so its last pixel row is 4 * k - 1 below the
        // top edge.
        EXPECT_EQ(area.at(column(x), kRulerTopRow + 4 * k - 1), kBlack) << "tick foot " << x;
        // Half a millimetre on lies between ticks. The cast truncates: in stage 1 at 3 px/mm, 43.5
        // * 3 = 130.5 gives column 130, one right of the tick at 129.
        EXPECT_NE(area.at(column(x + 0.5), row), kBlack) << "between " << x;
    }
}

TEST_P(RulerDrawingTest, LongerTicksMarkFivesAndCentimetres) {
    const int k = GetParam().pxPerMm;
    const Canvas area = playArea();
    // Two rows past the foot of a plain tick, only the longer ticks of every fifth millimetre
    // still show.
    const int below5 = kRulerTopRow + 4 * k + 2;
    EXPECT_EQ(area.at(column(45), below5), kBlack);
    EXPECT_NE(area.at(column(44), below5), kBlack);
    // At 6 mm down, the five-millimetre tick at 55 has ended but the centimetre tick at 60 has
    // not.
    const int belowCm = kRulerTopRow + 6 * k;
    EXPECT_EQ(area.at(column(60), belowCm), kBlack);
    EXPECT_NE(area.at(column(55), belowCm), kBlack);
}

TEST_P(RulerDrawingTest, RedDotsEveryFiftyAndOrnamentLinesEveryHundred) {
    const int k = GetParam().pxPerMm;
    const Canvas area = playArea();
    // Just below the 8-mm depth of the ticks a red dot marks 50. Fourteen rows further down, only
    // the hundred carries an ornament line.
    EXPECT_EQ(area.at(column(50), kRulerTopRow + 8 * k + 2), kRed);
    EXPECT_EQ(area.at(column(100), kRulerTopRow + 8 * k + 16), kBlack);
    EXPECT_NE(area.at(column(50), kRulerTopRow + 8 * k + 16), kBlack);
}

TEST_P(RulerDrawingTest, ClearingTheFieldKeepsTheRuler) {
    const Canvas before = playArea();
    // A magenta stroke across the 60-mm mark, drawn in ruler coordinates from the top edge, gives
    // ClearField something to wipe.
    field().picMain.drawLine(60, 0, 60, -20, rgb(255, 0, 255));
    field().ClearField();
    const Canvas after = playArea();
    // Every one of the 60 rows from the top edge must match the snapshot taken before the stroke
    // was drawn.
    for (int row = kRulerTopRow; row < kRulerTopRow + 60; ++row) {
        EXPECT_EQ(after.at(column(60), row), before.at(column(60), row)) << row;
    }
}

// Eight cases cover three scales for stages 1 and 3 and two for stage 2. The lambda builds a
// distinct test name from stage and scale.
INSTANTIATE_TEST_SUITE_P(StagesAndScales, RulerDrawingTest,
                         ::testing::Values(RulerCase{1, 3}, RulerCase{1, 4}, RulerCase{1, 5},
                                           RulerCase{2, 3}, RulerCase{2, 5}, RulerCase{3, 3},
                                           RulerCase{3, 4}, RulerCase{3, 5}),
                         [](const auto& info) {
                             const auto& c = info.param;
                             return namePart("Stage", c.stage) + namePart("_PxPerMm", c.pxPerMm);
                         });

class RulerBandTest : public PlayFieldFixture {};

// At 4 px/mm the 2-mm band fills columns 0 to 7 over the whole height of the area. The zero line
// at column 8 runs only from the ruler's top edge down.
TEST_F(RulerBandTest, StageOneBandCoversTheLeftmostTwoMillimetresWithTheZeroBesideIt) {
    startPlayField(2, 1, 300, 4);
    const Canvas area = playArea();
    for (int row : {0, 150, kRulerTopRow + 1, area.height() - 1}) {
        EXPECT_EQ(area.at(0, row), kRed) << row;
        EXPECT_EQ(area.at(7, row), kRed) << row;
    }
    EXPECT_NE(area.at(8, 150), kRed);
    EXPECT_EQ(area.at(8, kRulerTopRow + 1), kBlack);
    EXPECT_EQ(area.at(8, area.height() - 1), kBlack);
    EXPECT_NE(area.at(8, kRulerTopRow - 1), kBlack);
    // The first millimetre tick is at x = 1; nothing but the zero line stands at 0.
    EXPECT_EQ(area.at(12, kRulerTopRow + 1), kBlack);
    // Column 10 is x = 0.5, between the zero line and the first tick.
    EXPECT_NE(area.at(10, kRulerTopRow + 1), kBlack);
    // The legend starts one column right of the zero line and spans 10 mm, which is 40 pixels.
    const Rect legend = field().lbl1cm.bounds();
    EXPECT_EQ(legend.x, 9);
    EXPECT_EQ(legend.width, 40);
}

TEST_F(RulerBandTest, StageTwoBandAndLegendStandAtTheRightEnd) {
    startPlayField(2, 2, 300, 5);
    const frmInv& form = field();
    const Canvas area = playArea();
    // At 5 px/mm the band is the rightmost 10 columns, 626 to 635.
    EXPECT_EQ(area.at(kWidth - 1, 150), kRed);
    EXPECT_EQ(area.at(kWidth - 10, 150), kRed);
    EXPECT_NE(area.at(kWidth - 11, 150), kRed);
    // Column 621 is x = 1, that is 636 - (1 + 2) * 5.
    EXPECT_EQ(area.at(kWidth - 15, kRulerTopRow + 1), kBlack);
    // The legend reaches from the 10-mm mark to the zero.
    const Rect legend = form.lbl1cm.bounds();
    // column(10) is 636 - 12 * 5 = 576, and 50 pixels from there reach 626, the zero line's
    // column.
    EXPECT_EQ(legend.x, kWidth - 12 * 5);
    EXPECT_EQ(legend.width, 50);
    // The legend sits 3 pixels below the 8-mm depth of the marks.
    EXPECT_EQ(legend.y, kRulerTopRow + 8 * 5 + 3);
}

TEST_F(RulerBandTest, StageThreeHasNoBandNoZeroLineAndNoLegendInSight) {
    startPlayField(3, 3, 300, 3);
    const frmInv& form = field();
    const Canvas area = playArea();
    // Column 0 is x = 40 here, so neither the band nor the zero line is on screen.
    EXPECT_NE(area.at(0, 150), kRed);
    // Column 6 holds the 42-mm tick, which is too short to reach the bottom row.
    EXPECT_NE(area.at(6, area.height() - 1), kBlack);
    // The 40-mm centimetre tick stands at the left edge.
    EXPECT_EQ(area.at(0, kRulerTopRow + 6 * 3), kBlack);
    const Rect legend = form.lbl1cm.bounds();
    // The legend's right edge is at or left of column 0, so none of it shows.
    EXPECT_LE(legend.x + legend.width, 0);
}

} // namespace
