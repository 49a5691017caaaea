// Hands control between a test and the program under test, one side at a time.
#include "platform/headless/Harness.h"

#include "platform/Control.h"
#include "platform/Form.h"

#include <stdexcept>
#include <utility>

namespace platform {

namespace {

// Unwinds the program's thread when the test is over.
struct HarnessStop {};

} // namespace

Harness::Harness(ScreenSize screen) : backend_(screen) {
    // Each time the program's loop runs out of work it calls park, which is where control returns
    // to the test.
    backend_.setIdleHandler([this](std::optional<Micros> deadline) { park(deadline); });
}

Harness::~Harness() {
    stop();
}

void Harness::start(std::function<void(App&)> program) {
    thread_ = std::thread([this, program = std::move(program)] {
        {
            std::unique_lock lock(mutex_);
            // The program does not run until resume hands it the turn, after target_ has been set.
            turn_.wait(lock, [this] { return programsTurn_; });
        }
        try {
            program(app_);
        } catch (const ProgramEnd&) {
            endedAtOnce_ = true;
        } catch (const HarnessStop&) {
        } catch (...) {
            // Kept rather than lost on this thread; resume rethrows it to the test.
            failure_ = std::current_exception();
        }
        std::lock_guard lock(mutex_);
        // Clearing the turn along with setting finished_ wakes whichever of resume or stop is
        // waiting.
        finished_ = true;
        programsTurn_ = false;
        turn_.notify_all();
    });
    // The first run moves no time, so only timers already due fire before control comes back.
    target_ = now();
    resume();
}

void Harness::stop() {
    // Nothing to do when the program never started or was already joined.
    if (!thread_.joinable()) {
        return;
    }
    {
        std::unique_lock lock(mutex_);
        if (!finished_) {
            // Handing the parked program the turn with stopping_ set makes park throw HarnessStop,
            // unwinding the program's stack before the join.
            stopping_ = true;
            programsTurn_ = true;
            turn_.notify_all();
            turn_.wait(lock, [this] { return finished_; });
        }
    }
    thread_.join();
}

void Harness::resume() {
    std::unique_lock lock(mutex_);
    // Once the program has finished, every step returns at once.
    if (finished_) {
        return;
    }
    programsTurn_ = true;
    turn_.notify_all();
    turn_.wait(lock, [this] { return !programsTurn_; });
    if (failure_) {
        // The exchange clears the stored failure, so it is thrown to the test only once.
        std::rethrow_exception(std::exchange(failure_, nullptr));
    }
}

void Harness::park(std::optional<Micros> deadline) {
    VirtualClock& clock = backend_.virtualClock();
    // A timer due by the target fires without handing back: with target 1000 and timers at 300 and
    // 700, the clock goes to 300, then 700, and the program keeps running. The max keeps the clock
    // from going back.
    if (deadline && *deadline <= target_) {
        clock.set(std::max(clock.now(), *deadline));
        return;
    }
    // Otherwise the clock goes to the target; a later deadline waits for a later advance.
    clock.set(std::max(clock.now(), target_));
    std::unique_lock lock(mutex_);
    programsTurn_ = false;
    turn_.notify_all();
    turn_.wait(lock, [this] { return programsTurn_; });
    if (stopping_) {
        throw HarnessStop{};
    }
}

void Harness::advance(Micros duration) {
    // A negative duration would set the target before the clock.
    if (duration < 0) {
        throw std::invalid_argument("time only moves forward");
    }
    target_ = now() + duration;
    resume();
}

void Harness::post(InputEvent event) {
    // Posting moves no time: the program handles the event and anything due now.
    target_ = now();
    backend_.post(event);
    resume();
}

void Harness::keyDown(int keyCode, int shift) {
    post(KeyDownEvent{keyCode, shift});
}

void Harness::keyPress(char32_t character) {
    post(KeyPressEvent{character});
}

void Harness::pressKey(int keyCode, char32_t character, int shift) {
    keyDown(keyCode, shift);
    // A character of 0 means the key gives no character, so only the key-down is sent.
    if (character != 0) {
        keyPress(character);
    }
}

void Harness::type(std::u32string_view text) {
    for (char32_t c : text) {
        int code = static_cast<int>(c);
        if (c >= U'a' && c <= U'z') {
            // A lowercase letter takes its capital's code, so 'a' gives 65; digits, space and
            // other ASCII keep their own value.
            code = static_cast<int>(c - U'a' + U'A');
        } else if (c > 0x7f) {
            // Characters beyond ASCII have no key code, so they send 0 with the character.
            code = 0;
        }
        pressKey(code, c);
    }
}

void Harness::compose(std::u32string_view text) {
    post(CompositionEvent{std::u32string(text)});
}

void Harness::commit(std::u32string_view text) {
    target_ = now();
    backend_.commit(text);
    resume();
}

void Harness::click(const Control& control) {
    // The click lands in the middle of the control, in the coordinates of its form's inner area.
    const Rect r = control.boundsInForm();
    const int x = r.x + r.width / 2;
    const int y = r.y + r.height / 2;
    const FormId form = control.form().id();
    // Down and up are posted apart, so the program handles the press fully before the release
    // arrives.
    post(MouseDownEvent{form, x, y});
    post(MouseUpEvent{form, x, y});
}

void Harness::closeWindow(const Form& form) {
    post(CloseRequestEvent{form.id()});
}

void Harness::moveWindow(const Form& form, int x, int y) {
    post(WindowMovedEvent{form.id(), x, y});
}

} // namespace platform
