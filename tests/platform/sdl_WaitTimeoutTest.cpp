// The loop's sleep reaches its deadline: whole milliseconds waiting for events, then the rest.
#include "platform/sdl/WaitTimeout.h"

#include <gtest/gtest.h>

#include <limits>

namespace platform {
namespace {

// eventMilliseconds is how long to wait for events in whole milliseconds, and fraction is the
// microseconds left to sleep after that.
struct PlanCase {
    Micros now;
    std::optional<Micros> deadline;
    int eventMilliseconds;
    Micros fraction;
};

TEST(SdlWaitTimeout, WaitsTheWholeMillisecondsForEventsAndSleepsTheFraction) {
    // No deadline gives -1, and a deadline now or past gives 0 and 0. A gap of 50250 µs splits
    // into 50 ms and 250 µs. A huge gap caps the milliseconds at the int maximum instead of
    // overflowing, while the fraction stays below 1000.
    const PlanCase cases[] = {
        {0, std::nullopt, -1, 0},
        {5000, 5000, 0, 0},
        {5000, 4000, 0, 0},
        {5000, 5001, 0, 1},
        {5000, 5999, 0, 999},
        {5000, 6000, 1, 0},
        {5000, 6001, 1, 1},
        {1'000'000, 1'050'250, 50, 250},
        {0, std::numeric_limits<Micros>::max() / 2, std::numeric_limits<int>::max(), 903},
    };
    for (const PlanCase& c : cases) {
        const WaitPlan plan = planWait(c.now, c.deadline);
        EXPECT_EQ(plan.eventMilliseconds, c.eventMilliseconds)
            << "now " << c.now << ", deadline " << c.deadline.value_or(-1);
        EXPECT_EQ(plan.fraction, c.fraction)
            << "now " << c.now << ", deadline " << c.deadline.value_or(-1);
    }
}

} // namespace
} // namespace platform
