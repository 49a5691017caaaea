// A clock that moves only when a test moves it.
#pragma once

#include "platform/Clock.h"

namespace platform {

class VirtualClock : public Clock {
public:
    Micros now() const override { return now_; }
    void set(Micros time) { now_ = time; }

private:
    Micros now_ = 0;
};

} // namespace platform
