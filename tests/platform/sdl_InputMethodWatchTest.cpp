// The loop looks for an input method's answer only for a while after input it may answer.
#include "platform/sdl/InputMethodWatch.h"

#include <gtest/gtest.h>

// X's own header comes after the test framework's, whose names its macros (None, say) break.
#include <SDL_syswm.h>

#include <optional>
#include <vector>

namespace platform {
namespace {

// Tests are written in terms of the class's own constants, so they hold whatever values those
// constants take.
constexpr Micros kLook = InputMethodWatch::kLookInterval;
constexpr Micros kWindow = InputMethodWatch::kAnswerWindow;

constexpr Micros kCompositionLook = InputMethodWatch::kCompositionLookInterval;

enum class Composition { Absent, Shown };

// Each time in `causes` is passed to answerMayCome. `nextLook` is the expected answer at `now`,
// and nullopt means the loop may sleep with no look due.
struct LookCase {
    const char* what;
    std::vector<Micros> causes;
    Micros now;
    std::optional<Micros> nextLook;
    Composition composition = Composition::Absent;
};

// Within kWindow of the latest cause, the next look is now + kLook, but never later than the end
// of the wait. At the end itself, and after it, none is due unless a composition is shown. In that
// case a look comes every kCompositionLook, while looks within the wait keep the shorter kLook.
TEST(SdlInputMethodWatch, LooksOftenForAWhileAfterEachCauseAndOtherwiseSleeps) {
    const LookCase cases[] = {
        {"nothing the input method answers yet", {}, millis(5000), std::nullopt},
        {"at the key itself", {millis(1000)}, millis(1000), millis(1000) + kLook},
        {"half-way through the wait", {0}, kWindow / 2, kWindow / 2 + kLook},
        {"the last look is at the end of the wait", {0}, kWindow - kLook / 2, kWindow},
        {"the wait is over", {0}, kWindow, std::nullopt},
        {"long after the last key", {0}, millis(60'000), std::nullopt},
        {"a later key starts the wait afresh", {0, kWindow - 1}, kWindow + 5, kWindow + 5 + kLook},
        {"and ends it later", {0, millis(300)}, millis(300) + kWindow, std::nullopt},
        {"a composition shown does not slow the looks of the wait",
         {0},
         kWindow / 2,
         kWindow / 2 + kLook,
         Composition::Shown},
        {"a composition shown is looked at now and then after the wait",
         {0},
         kWindow,
         kWindow + kCompositionLook,
         Composition::Shown},
        {"long after the last key too",
         {0},
         millis(60'000),
         millis(60'000) + kCompositionLook,
         Composition::Shown},
    };
    for (const LookCase& c : cases) {
        // A fresh watch per case keeps causes from earlier cases from stretching this case's wait.
        InputMethodWatch watch;
        for (const Micros cause : c.causes) {
            watch.answerMayCome(cause);
        }
        EXPECT_EQ(watch.nextLook(c.now, c.composition == Composition::Shown), c.nextLook) << c.what;
    }
}

// The loop after a key at 0, on the virtual clock: it sleeps until each look it is given, and
// wakes earlier for nothing, since the answer comes on a connection that SDL does not watch.
std::vector<Micros> looksAfterOneKey() {
    InputMethodWatch watch;
    watch.answerMayCome(0);
    std::vector<Micros> looks;
    Micros now = 0;
    while (const std::optional<Micros> look = watch.nextLook(now, false)) {
        if (looks.size() > 1000) {
            ADD_FAILURE() << "the loop still looks at " << *look;
            break;
        }
        looks.push_back(*look);
        now = *look;
    }
    return looks;
}

TEST(SdlInputMethodWatch, AnAnswerDuringTheWaitIsTakenInWithinOneLook) {
    const std::vector<Micros> looks = looksAfterOneKey();
    ASSERT_FALSE(looks.empty());
    EXPECT_EQ(looks.back(), kWindow) << "the loop sleeps on once the wait is over";
    // The answers probe the edges: just after the key, either side of the first look, and the last
    // moment before and at the end of the wait.
    const Micros answers[] = {1, kLook - 1, kLook, millis(450), kWindow - 1, kWindow};
    for (const Micros answer : answers) {
        // Here -1 marks that no look came at or after the answer, which the EXPECT_GE below
        // reports.
        Micros seenAt = -1;
        for (const Micros look : looks) {
            if (look >= answer) {
                seenAt = look;
                break;
            }
        }
        EXPECT_GE(seenAt, answer) << "an answer at " << answer << " is never looked for";
        EXPECT_LE(seenAt, answer + kLook) << "an answer at " << answer;
    }
}

SDL_Event ofType(Uint32 type) {
    SDL_Event event{};
    event.type = type;
    return event;
}

SDL_Event windowEvent(SDL_WindowEventID what) {
    SDL_Event event = ofType(SDL_WINDOWEVENT);
    event.window.event = what;
    return event;
}

struct EventCase {
    const char* what;
    SDL_Event event;
    bool mayBeAnswered;
};

TEST(SdlInputMethodWatch, KnowsWhichEventsTheInputMethodMayAnswer) {
    // A key that the input method takes comes only as the X server's event.
    SDL_SysWMmsg x11Key{};
    x11Key.subsystem = SDL_SYSWM_X11;
    x11Key.msg.x11.event.type = KeyPress;
    // The copies keep the X11 subsystem and change only the X event type.
    SDL_SysWMmsg x11KeyUp = x11Key;
    x11KeyUp.msg.x11.event.type = KeyRelease;
    SDL_SysWMmsg x11Motion = x11Key;
    x11Motion.msg.x11.event.type = MotionNotify;
    SDL_SysWMmsg otherSystem{};
    otherSystem.subsystem = SDL_SYSWM_WAYLAND;
    // The event holds only a pointer to the message. The messages are declared above in the same
    // scope, so they outlive every case that uses them.
    auto systemEvent = [](SDL_SysWMmsg* message) {
        SDL_Event event = ofType(SDL_SYSWMEVENT);
        event.syswm.msg = message;
        return event;
    };

    // Keys, clicks, compositions, commits and keyboard focus changes may be answered. Pointer
    // motion, exposure and quit may not, and neither may a system event from another window system
    // or one with no message.
    const EventCase cases[] = {
        {"a key the input method took", systemEvent(&x11Key), true},
        {"its release", systemEvent(&x11KeyUp), true},
        {"a key it left", ofType(SDL_KEYDOWN), true},
        {"a key coming up", ofType(SDL_KEYUP), true},
        {"a click", ofType(SDL_MOUSEBUTTONDOWN), true},
        {"the click's release", ofType(SDL_MOUSEBUTTONUP), true},
        {"a composition", ofType(SDL_TEXTEDITING), true},
        {"a long composition", ofType(SDL_TEXTEDITING_EXT), true},
        {"a commit", ofType(SDL_TEXTINPUT), true},
        {"the window taking the keyboard", windowEvent(SDL_WINDOWEVENT_FOCUS_GAINED), true},
        {"the window losing the keyboard", windowEvent(SDL_WINDOWEVENT_FOCUS_LOST), true},
        {"the window shown", windowEvent(SDL_WINDOWEVENT_EXPOSED), false},
        {"the pointer moving", ofType(SDL_MOUSEMOTION), false},
        {"the pointer moving, as the X server tells", systemEvent(&x11Motion), false},
        {"another window system's event", systemEvent(&otherSystem), false},
        {"a system event with no message", systemEvent(nullptr), false},
        {"the game asked to end", ofType(SDL_QUIT), false},
    };
    for (const EventCase& c : cases) {
        EXPECT_EQ(inputMethodMayAnswer(c.event), c.mayBeAnswered) << c.what;
    }
}

} // namespace
} // namespace platform
