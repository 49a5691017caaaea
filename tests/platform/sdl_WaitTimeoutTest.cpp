// The loop's sleep reaches its deadline: rounded up to SDL's milliseconds, never negative.
#include "platform/sdl/WaitTimeout.h"

#include <gtest/gtest.h>

#include <limits>

namespace platform {
namespace {

struct TimeoutCase {
    Micros now;
    std::optional<Micros> deadline;
    int milliseconds;
};

TEST(SdlWaitTimeout, RoundsTheTimeLeftUpToWholeMilliseconds) {
    const TimeoutCase cases[] = {
        {0, std::nullopt, -1},
        {5000, 5000, 0},
        {5000, 4000, 0},
        {5000, 5001, 1},
        {5000, 5999, 1},
        {5000, 6000, 1},
        {5000, 6001, 2},
        {1'000'000, 1'002'000, 2},
        {0, std::numeric_limits<Micros>::max() / 2, std::numeric_limits<int>::max()},
    };
    for (const TimeoutCase& c : cases) {
        EXPECT_EQ(waitMilliseconds(c.now, c.deadline), c.milliseconds)
            << "now " << c.now << ", deadline " << c.deadline.value_or(-1);
    }
}

} // namespace
} // namespace platform
