// Input queue and idle handling of the test back end.
#include "platform/headless/HeadlessBackend.h"

#include <stdexcept>

namespace platform {

HeadlessBackend::HeadlessBackend(ScreenSize screen) : screen_(screen) {}

std::optional<InputEvent> HeadlessBackend::pollEvent() {
    if (events_.empty()) {
        return std::nullopt;
    }
    InputEvent event = events_.front();
    events_.pop_front();
    return event;
}

void HeadlessBackend::waitForEvent(std::optional<Micros> deadline) {
    if (idle_) {
        idle_(deadline);
        return;
    }
    if (!deadline) {
        throw std::logic_error("the program waits for input that no test will give");
    }
    clock_.set(std::max(clock_.now(), *deadline));
}

} // namespace platform
