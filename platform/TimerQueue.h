// Keeps every running timer of every loaded form and decides which one fires next.
#pragma once

#include "platform/Clock.h"

#include <optional>
#include <vector>

namespace platform {

class Timer;

class TimerQueue {
public:
    explicit TimerQueue(const Clock& clock) : clock_(clock) {}

    void start(Timer& timer);
    void stop(Timer& timer);

    // The earliest moment a running timer is due, if any runs.
    std::optional<Micros> nextDue() const;

    // Fires the timer that is due first, if one is due now. Ties go to the timer switched on
    // first. A timer whose handler is still running (it opened a modal screen) is not
    // re-entered. A late timer fires once and then waits a whole interval again: ticks that
    // came late are not queued up.
    bool fireOneDue();

private:
    Timer* firstDue() const;

    const Clock& clock_;
    std::vector<Timer*> running_;
    uint64_t sequence_ = 0;
};

} // namespace platform
