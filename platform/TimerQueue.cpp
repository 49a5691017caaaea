// Schedules the timers of all loaded forms on the one thread that runs every event.
#include "platform/TimerQueue.h"

#include "platform/Timer.h"

#include <algorithm>

namespace platform {

void TimerQueue::start(Timer& timer) {
    timer.due_ = clock_.now() + millis(timer.intervalMs_);
    timer.sequence_ = ++sequence_;
    if (std::find(running_.begin(), running_.end(), &timer) == running_.end()) {
        running_.push_back(&timer);
    }
}

void TimerQueue::stop(Timer& timer) {
    running_.erase(std::remove(running_.begin(), running_.end(), &timer), running_.end());
}

Timer* TimerQueue::firstDue() const {
    Timer* best = nullptr;
    for (Timer* timer : running_) {
        if (timer->firing_ || timer->intervalMs_ <= 0) {
            continue;
        }
        if (!best || timer->due_ < best->due_ ||
            (timer->due_ == best->due_ && timer->sequence_ < best->sequence_)) {
            best = timer;
        }
    }
    return best;
}

std::optional<Micros> TimerQueue::nextDue() const {
    if (const Timer* timer = firstDue()) {
        return timer->due_;
    }
    return std::nullopt;
}

bool TimerQueue::fireOneDue() {
    Timer* timer = firstDue();
    if (!timer || timer->due_ > clock_.now()) {
        return false;
    }
    const uint64_t startedAs = timer->sequence_;
    timer->firing_ = true;
    struct ClearFiring {
        Timer& timer;
        ~ClearFiring() { timer.firing_ = false; }
    } clearFiring{*timer};
    // A handler may unload the timer's form; the form outlives the handler (unloaded forms are
    // destroyed only between events), so the timer stays valid here.
    if (timer->on_timer) {
        timer->on_timer();
    }
    if (timer->enabled_ && timer->sequence_ == startedAs) {
        start(*timer);
    }
    return true;
}

} // namespace platform
