// Ends a composition that its own commit covers, and holds back the copy of a dropped one.
#include "platform/CompositionTracker.h"

#include <utility>

namespace platform {

void CompositionTracker::composing(std::u32string_view text) {
    composing_ = text;
    if (!text.empty()) {
        // The user composes anew: an engine that committed on the reset would have done so by now.
        dropped_.reset();
    }
}

void CompositionTracker::discarded() {
    if (composing_.empty()) {
        return;
    }
    dropped_ = std::exchange(composing_, {});
}

CommitMeaning CompositionTracker::committed(std::u32string_view text) {
    if (text.empty()) {
        return {};
    }
    if (dropped_ && dropped_->starts_with(text)) {
        dropped_->erase(0, text.size());
        if (dropped_->empty()) {
            dropped_.reset();
        }
        return {.typed = false, .compositionNow = std::nullopt};
    }
    dropped_.reset();
    if (composing_.empty()) {
        return {};
    }
    if (text.starts_with(composing_)) {
        composing_.clear();
    } else if (composing_.starts_with(text)) {
        composing_.erase(0, text.size());
    } else {
        return {};
    }
    return {.typed = true, .compositionNow = composing_};
}

} // namespace platform
