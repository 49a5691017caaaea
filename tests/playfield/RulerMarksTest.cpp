// The ruler's scale per stage and how far each series of marks runs.
#include "playfield/RulerMarks.h"
#include "playfield/RulerScale.h"
#include "tests/support/CaseName.h"

#include <gtest/gtest.h>

namespace {

// Expected results for one stage and scale. lastMm is end rounded down. Each other last value is
// the first multiple of 5, 10, 50 or 100 at or past end, so end 127.2 gives 127, 130, 130, 150 and
// 200.
struct MarksCase {
    int16_t stage;
    int16_t pxPerMm;
    double end;
    int16_t lastMm, last5Mm, lastCm, last50Mm, last100Mm;
};

class RulerMarksTest : public ::testing::TestWithParam<MarksCase> {};

TEST_P(RulerMarksTest, MarksRunAsFarAsTheTableSays) {
    const MarksCase& c = GetParam();
    // The marks are computed from the stage and from the left edge and signed width that the scale
    // reports for the 636-pixel area.
    const RulerScale scale = rulerScale(c.stage, 636, c.pxPerMm);
    const RulerMarks marks = rulerMarks(c.stage, scale.left, scale.width);
    // At 5 px/mm end is 127.2 or 167.2, not a whole number, hence the tolerance.
    EXPECT_NEAR(marks.end, c.end, 1e-9);
    EXPECT_EQ(marks.lastMm, c.lastMm);
    EXPECT_EQ(marks.last5Mm, c.last5Mm);
    EXPECT_EQ(marks.lastCm, c.lastCm);
    EXPECT_EQ(marks.last50Mm, c.last50Mm);
    EXPECT_EQ(marks.last100Mm, c.last100Mm);
}

// Stages 1 and 2 at the same scale expect identical marks. Stage 3 runs 40 mm further, for example
// 252 against 212 at 3 px/mm.
INSTANTIATE_TEST_SUITE_P(StagesAndScales, RulerMarksTest,
                         ::testing::Values(MarksCase{1, 3, 212, 212, 215, 220, 250, 300},
                                           MarksCase{1, 4, 159, 159, 160, 160, 200, 200},
                                           MarksCase{1, 5, 127.2, 127, 130, 130, 150, 200},
                                           MarksCase{2, 3, 212, 212, 215, 220, 250, 300},
                                           MarksCase{2, 5, 127.2, 127, 130, 130, 150, 200},
                                           MarksCase{3, 3, 252, 252, 255, 260, 300, 300},
                                           MarksCase{3, 4, 199, 199, 200, 200, 200, 200},
                                           MarksCase{3, 5, 167.2, 167, 170, 170, 200, 200}),
                         [](const auto& info) {
                             const auto& c = info.param;
                             return namePart("Stage", c.stage) + namePart("_PxPerMm", c.pxPerMm);
                         });

// left is the ruler x at column 0, and width is the signed span of the area in millimetres,
// negative in stage 2 where x grows leftwards. In the table, imgOffset is 16 pixels expressed in
// millimetres, with the sign opposite to width.
struct ScaleCase {
    int16_t stage;
    int16_t pxPerMm;
    double left;
    double width;
    float imgOffset;
};

class RulerScaleTest : public ::testing::TestWithParam<ScaleCase> {};

TEST_P(RulerScaleTest, StageSetsLeftWidthAndPictureOffset) {
    const ScaleCase& c = GetParam();
    const RulerScale scale = rulerScale(c.stage, 636, c.pxPerMm);
    EXPECT_NEAR(scale.left, c.left, 1e-9);
    EXPECT_NEAR(scale.width, c.width, 1e-9);
    // imgOffset is a float and -16/3 has no exact value, so it is compared as a float within a few
    // ULPs.
    EXPECT_FLOAT_EQ(scale.imgOffset, c.imgOffset);
}

// Stage 2 at 4 px/mm gives width = -636 / 4 = -159 and left = 159 - 2 = 157; at 5 px/mm it gives
// -127.2 and 125.2.
INSTANTIATE_TEST_SUITE_P(Stages, RulerScaleTest,
                         ::testing::Values(ScaleCase{1, 4, -2, 159, -4},
                                           ScaleCase{2, 4, 157, -159, 4},
                                           ScaleCase{2, 5, 125.2, -127.2, 3.2f},
                                           ScaleCase{3, 3, 40, 212, -16.0f / 3}),
                         [](const auto& info) {
                             const auto& c = info.param;
                             return namePart("Stage", c.stage) + namePart("_PxPerMm", c.pxPerMm);
                         });

} // namespace
