// Holds back the copy of a dropped composition that an input method commits on a reset.
#include "platform/CompositionEcho.h"

#include <utility>

namespace platform {

void CompositionEcho::composing(std::u32string_view text) {
    composing_ = text;
    if (!text.empty()) {
        // The user composes anew: an engine that committed on the reset would have done so by now.
        dropped_.reset();
    }
}

void CompositionEcho::discarded() {
    if (composing_.empty()) {
        return;
    }
    dropped_ = std::exchange(composing_, {});
}

bool CompositionEcho::isEcho(std::u32string_view committed) {
    composing_.clear();
    if (!dropped_ || committed.empty() || !dropped_->starts_with(committed)) {
        dropped_.reset();
        return false;
    }
    dropped_->erase(0, committed.size());
    if (dropped_->empty()) {
        dropped_.reset();
    }
    return true;
}

} // namespace platform
