// A form's timer: fires its handler once per interval while it is switched on.
#pragma once

#include "platform/Clock.h"

#include <cstdint>
#include <functional>

namespace platform {

class Form;

class Timer {
public:
    explicit Timer(Form& form, int intervalMs = 0);
    ~Timer();
    Timer(const Timer&) = delete;
    Timer& operator=(const Timer&) = delete;

    std::function<void()> on_timer;

    // Switching on restarts the interval, also on a timer that is already running.
    void setEnabled(bool enabled);
    bool enabled() const { return enabled_; }

    // A new interval takes effect from now when the timer runs; 0 keeps it from firing.
    void setInterval(int ms);
    int interval() const { return intervalMs_; }

    Form& form() const { return form_; }

private:
    friend class TimerQueue;

    Form& form_;
    int intervalMs_;
    bool enabled_ = false;
    bool firing_ = false;
    Micros due_ = 0;
    uint64_t sequence_ = 0;
};

} // namespace platform
