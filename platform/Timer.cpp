// Switching a timer on and off through the App's queue of running timers.
#include "platform/Timer.h"

#include "platform/App.h"
#include "platform/Form.h"

#include <algorithm>

namespace platform {

Timer::Timer(Form& form, int intervalMs) : form_(form), intervalMs_(intervalMs) {
    // The form's list holds the timer from construction until the destructor removes it.
    form_.timers_.push_back(this);
}

Timer::~Timer() {
    // Stopping first keeps the queue from holding a pointer to this timer once it is destroyed.
    form_.app().timers().stop(*this);
    auto& timers = form_.timers_;
    timers.erase(std::remove(timers.begin(), timers.end(), this), timers.end());
}

void Timer::setEnabled(bool enabled) {
    // Enabling a timer on a form that is not loaded leaves it off and stopped.
    enabled_ = enabled && form_.loaded();
    if (enabled_) {
        form_.app().timers().start(*this);
    } else {
        form_.app().timers().stop(*this);
    }
}

void Timer::setInterval(int ms) {
    intervalMs_ = ms;
    if (enabled_) {
        form_.app().timers().start(*this);
    }
}

} // namespace platform
