// The order of stages and the blink of the stage-clear message.
#include "playfield/ClearMessageStep.h"
#include "playfield/NextStage.h"
#include "tests/support/CaseName.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// A cleared level and stage paired with the level and stage that should follow.
struct OrderCase {
    LevelStage cleared;
    LevelStage next;
};

class StageOrderTest : public testing::TestWithParam<OrderCase> {};

TEST_P(StageOrderTest, MovesOnByStageThenByLevel) {
    const OrderCase c = GetParam();
    // Stages 1 and 2 step to the next stage of the same level. Stage 3 steps to stage 1 of the
    // next level, and this includes level 3 going on to level 4.
    EXPECT_EQ(stageAfter(c.cleared), c.next);
}

INSTANTIATE_TEST_SUITE_P(Table, StageOrderTest,
                         testing::Values(OrderCase{{1, 1}, {1, 2}}, OrderCase{{1, 2}, {1, 3}},
                                         OrderCase{{1, 3}, {2, 1}}, OrderCase{{2, 2}, {2, 3}},
                                         OrderCase{{2, 3}, {3, 1}}, OrderCase{{3, 3}, {4, 1}}),
                         [](const auto& info) {
                             const auto& c = info.param;
                             return namePart("Level", c.cleared.level) +
                                    namePart("_Stage", c.cleared.stage);
                         });

TEST(ClearMessageStep, BlinksThreeTimesThenHandsOver) {
    using S = ClearMessageStep;
    // For ticks 1 to 16: the first tick shows the message, ticks 5, 10 and 15 hide it, ticks 6 and
    // 11 show it again, and tick 16 hands over.
    const std::vector<S> expected{S::FirstShow, S::Nothing, S::Nothing, S::Nothing,
                                  S::Hide,      S::Show,    S::Nothing, S::Nothing,
                                  S::Nothing,   S::Hide,    S::Show,    S::Nothing,
                                  S::Nothing,   S::Nothing, S::Hide,    S::HandOver};
    for (int16_t tick = 1; tick <= 16; ++tick) {
        // Ticks count from 1, so the vector is indexed by tick - 1.
        EXPECT_EQ(clearMessageStep(tick), expected[static_cast<size_t>(tick - 1)])
            << "tick " << tick;
    }
}

} // namespace
