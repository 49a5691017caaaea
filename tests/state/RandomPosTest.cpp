// Tests of the random ruler position: the bounds, the values avoided and the re-seeds.
#include "state/ModGame.h"

#include "tests/state/ManualClock.h"

#include <gtest/gtest.h>

#include <set>

namespace {

struct RandomPosTest : testing::Test {
    ManualClock clock{.nowMicros = 3'600'000'000};
    Random random{clock.reader()};

    // Every result of many calls; the clock moves on a little between calls, as in a game.
    std::set<int16_t> results(int calls, double lo, double hi, double step, double avoid1 = 0,
                              double avoid2 = 0, double avoid3 = 0) {
        std::set<int16_t> seen;
        for (int i = 0; i < calls; ++i) {
            seen.insert(RandomPos(random, lo, hi, step, avoid1, avoid2, avoid3));
            clock.nowMicros += 16'000;
        }
        return seen;
    }
};

std::set<int16_t> span(int from, int to, int step = 1) {
    std::set<int16_t> values;
    for (int value = from; value <= to; value += step) {
        values.insert(static_cast<int16_t>(value));
    }
    return values;
}

TEST_F(RandomPosTest, GivesTheHighBoundWithoutADraw) {
    const struct {
        double lo, hi, step, avoid1, avoid2, avoid3;
        int16_t result;
    } cases[] = {
        {1, 5, 10, 0, 0, 0, 5},       // the step is above the high bound
        {60, 50, 10, 0, 0, 0, 50},    // the high bound is below the low bound
        {60, 50, 1, 0, 0, 0, 50},     // the same whatever the step
        {10, 30, 0, 0, 0, 0, 30},     // a step of 0
        {10, 30, 0.4, 0, 0, 0, 30},   // a step that rounds to 0
        {41, 49, 10, 0, 0, 0, 49},    // no multiple of the step in range
        {10, 30, 10, 10, 20, 30, 30}, // every multiple avoided
        {10, 30, -10, 0, 0, 0, 30},   // a negative step
        {1, 20.5, 30, 0, 0, 0, 20},   // the high bound rounded half to even
    };
    for (const auto& c : cases) {
        EXPECT_EQ(RandomPos(random, c.lo, c.hi, c.step, c.avoid1, c.avoid2, c.avoid3), c.result)
            << c.lo << ".." << c.hi << " step " << c.step;
    }
    EXPECT_EQ(clock.reads, 0);
}

TEST_F(RandomPosTest, ASingleMultipleTakesOneReseedAndDraw) {
    EXPECT_EQ(RandomPos(random, 50, 50, 10, 0, 0, 0), 50);
    EXPECT_EQ(clock.reads, 1);
}

TEST_F(RandomPosTest, RetriesReseedUntilNoAvoidedValueIsLeft) {
    constexpr int kCalls = 200;
    EXPECT_EQ(results(kCalls, 10, 30, 10, 10, 20), std::set<int16_t>{30});
    EXPECT_GT(clock.reads, kCalls);
}

TEST_F(RandomPosTest, ALowBoundBetweenMultiplesStartsAtTheNextOne) {
    EXPECT_EQ(results(500, 41, 100, 10), span(50, 100, 10));
}

TEST_F(RandomPosTest, PlacementRangesReachEveryValueButTheAvoidedOnes) {
    const struct {
        double lo, hi, step, avoid1, avoid2, avoid3;
    } cases[] = {
        {10, 209, 1, 57, 100, 123}, // millimetres at the smallest scale, three hits to avoid
        {10, 630, 10, 100, 250, 0}, // whole centimetres at the largest scale
        {41, 159, 1, 100, 76, 90},  // from beside a red line in the middle
        {60, 190, 10, 80, 150, 1000},
    };
    for (const auto& c : cases) {
        std::set<int16_t> expected =
            span(static_cast<int>(c.lo), static_cast<int>(c.hi), static_cast<int>(c.step));
        for (const double avoided : {c.avoid1, c.avoid2, c.avoid3}) {
            expected.erase(static_cast<int16_t>(avoided));
        }
        EXPECT_EQ(results(20000, c.lo, c.hi, c.step, c.avoid1, c.avoid2, c.avoid3), expected)
            << c.lo << ".." << c.hi << " step " << c.step;
    }
}

TEST_F(RandomPosTest, AFrozenClockStillReachesEveryValue) {
    std::set<int16_t> seen;
    for (int i = 0; i < 20000; ++i) {
        seen.insert(RandomPos(random, 1, 209, 1, 0, 0, 0));
    }
    EXPECT_EQ(seen, span(1, 209));
}

} // namespace
