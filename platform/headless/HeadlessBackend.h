// The back end for tests: no window, a virtual clock, recorded sounds, input put in by the test.
#pragma once

#include "platform/Backend.h"
#include "platform/CompositionTracker.h"
#include "platform/headless/RecordingSound.h"
#include "platform/headless/VirtualClock.h"

#include <deque>
#include <functional>
#include <string_view>

namespace platform {

class HeadlessBackend : public Backend {
public:
    explicit HeadlessBackend(ScreenSize screen = {1024, 768});

    const Clock& clock() const override { return clock_; }
    ScreenSize screen() const override { return screen_; }
    SoundDevice& sound() override { return sound_; }
    std::optional<InputEvent> pollEvent() override;
    void waitForEvent(std::optional<Micros> deadline) override;
    void present(App& /*app*/) override {}
    void discardComposition() override;

    VirtualClock& virtualClock() { return clock_; }
    RecordingSound& recorder() { return sound_; }
    void post(InputEvent event);
    // The input method commits text: it arrives as typed characters, unless it is the copy of
    // a composition that the program took in and told the input method to drop; a commit of
    // what is being composed ends that composition.
    void commit(std::u32string_view text);
    // Whether the input method commits what it is composing when the program tells it to drop
    // it, as Mozc under IBus does, rather than drop it, as most engines do.
    void setCommitsOnReset(bool commits) { commitsOnReset_ = commits; }
    // How often the program told the input method to drop what it was composing.
    int compositionsDiscarded() const { return compositionsDiscarded_; }

    // What the loop does when it has nothing left to do now; the harness hands control back to
    // the test here. Without one, time jumps straight to the next due timer.
    void setIdleHandler(std::function<void(std::optional<Micros>)> handler) {
        idle_ = std::move(handler);
    }

private:
    ScreenSize screen_;
    VirtualClock clock_;
    RecordingSound sound_{clock_};
    std::deque<InputEvent> events_;
    std::function<void(std::optional<Micros>)> idle_;
    int compositionsDiscarded_ = 0;
    bool commitsOnReset_ = false;
    CompositionTracker composition_;
};

} // namespace platform
