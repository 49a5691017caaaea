// Input queue and idle handling of the test back end.
#include "platform/headless/HeadlessBackend.h"

#include <stdexcept>
#include <string>

namespace platform {

HeadlessBackend::HeadlessBackend(ScreenSize screen) : screen_(screen) {}

std::optional<InputEvent> HeadlessBackend::pollEvent() {
    if (events_.empty()) {
        return std::nullopt;
    }
    // Events come out in the order the test posted them.
    InputEvent event = events_.front();
    events_.pop_front();
    return event;
}

void HeadlessBackend::post(InputEvent event) {
    if (const auto* composition = std::get_if<CompositionEvent>(&event)) {
        // The tracker learns the composing text when it is posted, before the program reads it, so
        // a later commit can be judged against it.
        composition_.composing(composition->text);
    }
    events_.push_back(std::move(event));
}

void HeadlessBackend::commit(std::u32string_view text) {
    CommitMeaning meaning = composition_.committed(text);
    // The tracker decides whether the commit counts as typed; a copy of a composition the program
    // already took in does not.
    if (!meaning.typed) {
        return;
    }
    // Each event is made in its place in the queue: nothing is moved, not even an empty
    // composition's text.
    for (char32_t character : text) {
        events_.emplace_back(std::in_place_type<KeyPressEvent>, character);
    }
    // The composition as it stands after the commit is queued behind the typed characters.
    if (meaning.compositionNow) {
        events_.emplace_back(std::in_place_type<CompositionEvent>,
                             std::move(*meaning.compositionNow));
    }
}

void HeadlessBackend::discardComposition() {
    // Counted even when nothing is being composed.
    ++compositionsDiscarded_;
    // Copied before discarded() clears the tracker.
    const std::u32string dropped = composition_.composing();
    composition_.discarded();
    if (commitsOnReset_ && !dropped.empty()) {
        // Goes through commit, so the tracker still decides whether the text arrives as typing.
        commit(dropped);
    }
}

void HeadlessBackend::waitForEvent(std::optional<Micros> deadline) {
    if (idle_) {
        // The handler owns the clock and the wait; nothing else happens here.
        idle_(deadline);
        return;
    }
    if (!deadline) {
        // With no handler and no deadline, nothing could ever wake the program.
        throw std::logic_error("the program waits for input that no test will give");
    }
    // With no handler, time jumps to the deadline, never backwards.
    clock_.set(std::max(clock_.now(), *deadline));
}

} // namespace platform
