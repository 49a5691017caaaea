// Runs a program on the headless back end and lets a test drive it like a person: keys, clicks,
// and time that moves only when the test says so.
//
// The program runs on a thread of its own, but never at the same time as the test: control is
// handed back and forth, so the program sees exactly one thread at a time and the test may read
// any state between two steps. Modal screens are nested loops inside the program's thread, so a
// click that opens one returns to the test as soon as the program waits for input again.
#pragma once

#include "platform/App.h"
#include "platform/headless/HeadlessBackend.h"

#include <condition_variable>
#include <exception>
#include <functional>
#include <mutex>
#include <string_view>
#include <thread>

namespace platform {

class Control;

class Harness {
public:
    explicit Harness(ScreenSize screen = {1024, 768});
    ~Harness();
    Harness(const Harness&) = delete;
    Harness& operator=(const Harness&) = delete;

    App& app() { return app_; }
    HeadlessBackend& backend() { return backend_; }
    Micros now() const { return backend_.clock().now(); }

    // Starts the program and returns when it first waits for input.
    void start(std::function<void(App&)> program);
    // Ends the program's thread; what it was doing is abandoned.
    void stop();

    // Moves time on, firing every timer that falls due on the way, in order.
    void advance(Micros duration);
    void advanceMs(int64_t ms) { advance(millis(ms)); }

    void keyDown(int keyCode, int shift = 0);
    void keyPress(char32_t character);
    // A key as a keyboard gives it: the key going down, then its character when it has one.
    void pressKey(int keyCode, char32_t character, int shift = 0);
    // Types each character of the text (Return, Space and Backspace included).
    void type(std::u32string_view text);
    // An input method shows the text it is composing (empty: the composition ended).
    void compose(std::u32string_view text);
    // An input method commits text, as it does when the user ends a composition.
    void commit(std::u32string_view text);
    // A mouse click in the middle of the control, as a person would give it.
    void click(const Control& control);
    void closeWindow(const Form& form);
    // The user drags the window so that its inner area lies at x, y on the screen.
    void moveWindow(const Form& form, int x, int y);

    bool programEnded() const { return finished_; }
    // True when the program ended by an explicit end, not by its last window closing.
    bool endedAtOnce() const { return endedAtOnce_; }

private:
    void post(InputEvent event);
    void resume();
    void park(std::optional<Micros> deadline);

    HeadlessBackend backend_;
    App app_{backend_};
    std::thread thread_;
    std::mutex mutex_;
    std::condition_variable turn_;
    bool programsTurn_ = false;
    bool stopping_ = false;
    bool finished_ = false;
    bool endedAtOnce_ = false;
    Micros target_ = 0;
    std::exception_ptr failure_;
};

} // namespace platform
