// Timers on the virtual clock: when they fire, how switching them on restarts them, and order.
#include "platform/headless/Harness.h"
#include "tests/platform/TestForms.h"

#include <gtest/gtest.h>

using namespace platform;

namespace {

// `ticks` collects the virtual clock's time at each tick. Each test replaces the timer's handler,
// so ticks go there and not into the journal.
class TimerTest : public ::testing::Test {
protected:
    void start() {
        harness.start([this](App& app) {
            form = &app.load<FirstForm>(app, journal);
            form->show();
            app.run();
        });
    }

    std::vector<Micros> tickTimes() const { return ticks; }

    Harness harness;
    std::vector<std::string> journal;
    FirstForm* form = nullptr;
    std::vector<Micros> ticks;
};

// With the interval at 100 and the clock starting from zero, 350 ms hold ticks at 100, 200 and
// 300.
TEST_F(TimerTest, FiresOncePerIntervalWhileSwitchedOn) {
    start();
    form->timer.on_timer = [this] {
        ticks.push_back(harness.now());
    };
    form->timer.setEnabled(true);
    harness.advanceMs(350);
    EXPECT_EQ(ticks, (std::vector<Micros>{millis(100), millis(200), millis(300)}));
}

// Switching the timer on again at 80 restarts the count, so the next tick is due at 180. The run
// ends at 230, which is too soon for the tick at 280.
TEST_F(TimerTest, SwitchingOnAgainRestartsTheInterval) {
    start();
    form->timer.on_timer = [this] {
        ticks.push_back(harness.now());
    };
    form->timer.setEnabled(true);
    harness.advanceMs(80);
    form->timer.setEnabled(true);
    harness.advanceMs(150);
    EXPECT_EQ(ticks, (std::vector<Micros>{millis(180)}));
}

TEST_F(TimerTest, AHandlerThatSwitchesItselfOffAndOnWaitsAWholeInterval) {
    start();
    // The handler switches the timer off and on from inside its own tick, which restarts the count
    // from that tick with the new, longer interval.
    form->timer.on_timer = [this] {
        form->timer.setEnabled(false);
        ticks.push_back(harness.now());
        form->timer.setInterval(static_cast<int>(ticks.size()) * 10);
        form->timer.setEnabled(true);
    };
    form->timer.setEnabled(true);
    harness.advanceMs(160);
    // 100, then 10 later, then 20 later, then 30 later.
    EXPECT_EQ(ticks, (std::vector<Micros>{millis(100), millis(110), millis(130), millis(160)}));
}

// An interval of 2 over 9 ms gives four ticks, and the one at 10 falls outside the run.
TEST_F(TimerTest, IntervalsDownToTwoMillisecondsAreKept) {
    start();
    form->timer.setInterval(2);
    form->timer.on_timer = [this] {
        ticks.push_back(harness.now());
    };
    form->timer.setEnabled(true);
    harness.advanceMs(9);
    EXPECT_EQ(ticks, (std::vector<Micros>{millis(2), millis(4), millis(6), millis(8)}));
}

// The timer is switched off one millisecond before its first tick was due, and no tick comes in
// the 500 ms after.
TEST_F(TimerTest, ASwitchedOffTimerDropsItsPendingTick) {
    start();
    form->timer.on_timer = [this] {
        ticks.push_back(harness.now());
    };
    form->timer.setEnabled(true);
    harness.advanceMs(99);
    form->timer.setEnabled(false);
    harness.advanceMs(500);
    EXPECT_TRUE(ticks.empty());
}

// Both timers fall due at 100. `second` was switched on first, so it fires first. Each handler
// switches its own timer off, so each fires only once.
TEST_F(TimerTest, TimersDueTogetherFireInTheOrderTheyWereSwitchedOn) {
    start();
    Timer second(*form, 100);
    std::vector<std::string> order;
    form->timer.on_timer = [&] {
        order.push_back("first");
        form->timer.setEnabled(false);
    };
    second.on_timer = [&] {
        order.push_back("second");
        second.setEnabled(false);
    };
    second.setEnabled(true);
    form->timer.setEnabled(true);
    harness.advanceMs(100);
    EXPECT_EQ(order, (std::vector<std::string>{"second", "first"}));
}

// Neither form is shown, yet both timers tick. The first form ticks at 100 and is unloaded at 150.
// The second ticks every 100 ms through 650 ms, which is 6 times. Its form stays loaded, so the
// program goes on.
TEST_F(TimerTest, UnloadingAFormStopsItsTimersWhileOtherFormsTickOn) {
    SecondForm* second = nullptr;
    harness.start([&](App& app) {
        form = &app.load<FirstForm>(app, journal);
        second = &app.load<SecondForm>(app, journal);
        app.run();
    });
    int secondTicks = 0;
    form->timer.on_timer = [this] {
        ticks.push_back(harness.now());
    };
    second->timer.on_timer = [&] {
        ++secondTicks;
    };
    form->timer.setEnabled(true);
    second->timer.setEnabled(true);
    harness.advanceMs(150);
    form->unload();
    harness.advanceMs(500);
    EXPECT_EQ(ticks.size(), 1u);
    EXPECT_EQ(secondTicks, 6);
    EXPECT_FALSE(harness.programEnded());
}

} // namespace
