// Tests of the random generator and its re-seed from the clock.
#include "state/Random.h"

#include "tests/state/ManualClock.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <set>
#include <vector>

namespace {

// Takes count values in order, so two results compare equal only when both streams match value for
// value.
std::vector<float> draws(Random& random, int count) {
    std::vector<float> values;
    for (int i = 0; i < count; ++i) {
        values.push_back(random.next());
    }
    return values;
}

// Reseeds from whatever reading the test has put on the ManualClock, then gives the first value
// after that reseed.
float reseededDraw(Random& random) {
    random.randomize();
    return random.next();
}

TEST(RandomTest, EveryRunStartsWithTheSameSequence) {
    ManualClock clock;
    Random first(clock.reader());
    Random second(clock.reader());
    EXPECT_EQ(draws(first, 50), draws(second, 50));
    // A zero read count shows that building a generator takes nothing from the clock, which is why
    // two new generators agree.
    EXPECT_EQ(clock.reads, 0);
}

TEST(RandomTest, GivesEvenlySpreadMultiplesOfOneIn2To24BelowOne) {
    ManualClock clock;
    Random random(clock.reader());
    constexpr int kDraws = 100000;
    std::array<int, 10> bins{};
    for (const float value : draws(random, kDraws)) {
        ASSERT_GE(value, 0.0f);
        ASSERT_LT(value, 1.0f);
        // Multiplying by 16777216, which is 2 to the 24th, must give a whole number, so every
        // value lies on a step of one in 2 to the 24th.
        const double scaled = static_cast<double>(value) * 16777216.0;
        ASSERT_EQ(scaled, std::floor(scaled));
        ++bins[static_cast<size_t>(value * 10)];
    }
    for (const int count : bins) {
        // Each of the ten bins should hold 10000 of the 100000 draws, give or take 1000.
        EXPECT_NEAR(count, kDraws / 10, kDraws / 100);
    }
}

TEST(RandomTest, SameClockReadingsGiveSameValues) {
    ManualClock clockA;
    ManualClock clockB;
    Random a(clockA.reader());
    Random b(clockB.reader());
    // The reading 5'000'000 comes twice, so a second reseed at an unchanged reading must still
    // keep a and b in step.
    const int64_t readings[] = {5'000'000, 5'000'000, 5'000'123, 9'876'543'210};
    for (const int64_t reading : readings) {
        clockA.nowMicros = reading;
        clockB.nowMicros = reading;
        EXPECT_EQ(reseededDraw(a), reseededDraw(b));
    }
}

// The reading never moves here, so 5000 distinct values show that a reseed mixes in the state it
// had and does not replace it.
TEST(RandomTest, DrawsAtOneFrozenReadingNeverRepeat) {
    ManualClock clock{.nowMicros = 42'000'000};
    Random random(clock.reader());
    std::set<float> seen;
    for (int i = 0; i < 5000; ++i) {
        EXPECT_TRUE(seen.insert(reseededDraw(random)).second) << "draw " << i;
    }
}

TEST(RandomTest, DifferentReadingsGiveDifferentStreams) {
    // Zero, one, a negative reading, powers of two on either side of 2 to the 24th, and two large
    // readings one apart must each give a fresh generator its own first three values.
    const int64_t readings[] = {0,          1,
                                2,          1'000'000,
                                1LL << 23,  1LL << 24,
                                1LL << 40,  1'734'300'000'000'000,
                                -1'000'000, 1'734'300'000'000'001};
    std::set<std::vector<float>> streams;
    for (const int64_t reading : readings) {
        ManualClock clock{.nowMicros = reading};
        Random random(clock.reader());
        random.randomize();
        EXPECT_TRUE(streams.insert(draws(random, 3)).second) << reading;
    }
}

TEST(RandomTest, ReseedKeepsPartOfTheState) {
    ManualClock clock{.nowMicros = 7'000'000};
    Random fresh(clock.reader());
    Random used(clock.reader());
    used.next();
    // Both share the reading 7'000'000 and differ only by one earlier draw, so differing results
    // show that the state before the reseed still counts.
    EXPECT_NE(reseededDraw(fresh), reseededDraw(used));
}

} // namespace
