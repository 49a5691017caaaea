// The steps of the title animation.
#include "title/TitleAnimation.h"

#include <gtest/gtest.h>

namespace {

struct StepCase {
    int16_t step;
    bool cyanShown;
    int cyanFrame;
    bool greenShown;
    int greenFrame;
};

TEST(TitleAnimationTest, BothWalkThenTheCyanOneBurstsThenTheGreenOne) {
    // Rows mark the first and last step of each phase: nothing at 1 to 5, both on frame 0 at 6,
    // both on frame 1 from 7 to 15, cyan on 2 and green on 0 from 16 to 18, cyan gone and green on
    // 1 at 19 and 0 at 24, green on 2 from 25 to 27, and nothing at 28.
    const StepCase cases[] = {
        {1, false, 0, false, 0}, {5, false, 0, false, 0}, {6, true, 0, true, 0},
        {7, true, 1, true, 1},   {15, true, 1, true, 1},  {16, true, 2, true, 0},
        {18, true, 2, true, 0},  {19, false, 0, true, 1}, {24, false, 0, true, 0},
        {25, false, 0, true, 2}, {27, false, 0, true, 2}, {28, false, 0, false, 0},
    };
    for (const StepCase& c : cases) {
        const TitleFrame frame = titleFrame(c.step);
        EXPECT_EQ(frame.cyan.visible, c.cyanShown) << c.step;
        EXPECT_EQ(frame.green.visible, c.greenShown) << c.step;
        // The frame of a hidden invader is left unchecked.
        if (c.cyanShown) {
            EXPECT_EQ(frame.cyan.frame, c.cyanFrame) << c.step;
        }
        if (c.greenShown) {
            EXPECT_EQ(frame.green.frame, c.greenFrame) << c.step;
        }
    }
}

} // namespace
