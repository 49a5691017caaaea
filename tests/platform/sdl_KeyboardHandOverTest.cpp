// Asking again for the keyboard once the window manager can act, on a virtual clock.
#include "platform/sdl/KeyboardHandOver.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace platform {
namespace {

// A window manager as the game meets it. The child holds a button on a frame until the release;
// meanwhile every request is ignored. One made with no button held is honoured 50 ms later,
// unless the window manager refuses them all. The child may go to another program.
struct WindowManagerCase {
    Micros buttonUpAt = 0;
    bool honours = true;
    std::optional<Micros> childLeavesAt;
};

class FakeWindowManager {
public:
    explicit FakeWindowManager(const WindowManagerCase& behaviour) : behaviour_(behaviour) {}

    void request(Micros now) {
        if (behaviour_.honours && !held(now) && !tookAt_) {
            tookAt_ = now + millis(50);
        }
    }

    KeyboardSeen seen(Micros now) const {
        const bool left = behaviour_.childLeavesAt && now >= *behaviour_.childLeavesAt;
        const bool took = !left && tookAt_ && now >= *tookAt_;
        return KeyboardSeen{took, !left, held(now)};
    }

private:
    bool held(Micros now) const { return now < behaviour_.buttonUpAt; }

    WindowManagerCase behaviour_;
    std::optional<Micros> tookAt_;
};

struct Walk {
    std::vector<Micros> requestsAgain;
    Micros lastLook = 0;
};

// Runs a hand-over from the game's first request at 0: the virtual clock jumps to each look the
// hand-over asks for, until it stops watching.
Walk walk(const WindowManagerCase& behaviour) {
    FakeWindowManager manager(behaviour);
    KeyboardHandOver handOver;
    handOver.asked(0);
    manager.request(0);
    Walk result;
    while (const std::optional<Micros> look = handOver.nextLook()) {
        // Each look comes well after the last: the loop sleeps between them.
        EXPECT_GE(*look, result.lastLook + millis(100));
        if (*look > millis(120'000)) {
            ADD_FAILURE() << "the hand-over was still watched after two minutes";
            break;
        }
        result.lastLook = *look;
        if (handOver.askAgain(*look, manager.seen(*look))) {
            result.requestsAgain.push_back(*look);
            manager.request(*look);
        }
    }
    return result;
}

struct HandOverCase {
    const char* what;
    WindowManagerCase manager;
    std::vector<Micros> requestsAgain;
    Micros lastLook;
};

TEST(SdlKeyboardHandOver, AsksAgainOnceTheWindowManagerCanActAndStopsInTime) {
    constexpr std::nullopt_t staysInGame = std::nullopt;
    // The window manager: when the button comes up, whether it honours requests, when the child
    // goes to another program.
    const HandOverCase cases[] = {
        {"the first request is honoured", {0, true, staysInGame}, {}, millis(200)},
        {"a button held on a frame until 1.05 s",
         {millis(1050), true, staysInGame},
         {millis(1100)},
         millis(1300)},
        {"the window manager refuses every request",
         {0, false, staysInGame},
         {millis(200), millis(400), millis(600), millis(800)},
         millis(1000)},
        {"the child goes to another program while holding the button",
         {millis(5000), true, millis(2000)},
         {},
         millis(2000)},
        {"the child goes to another program after a refusal",
         {0, false, millis(300)},
         {millis(200)},
         millis(400)},
        {"a button held for a minute", {millis(60'000), true, staysInGame}, {}, millis(30'000)},
    };
    for (const HandOverCase& c : cases) {
        const Walk result = walk(c.manager);
        EXPECT_EQ(result.requestsAgain, c.requestsAgain) << c.what;
        EXPECT_EQ(result.lastLook, c.lastLook) << c.what;
    }
}

TEST(SdlKeyboardHandOver, ALookBeforeItIsDueAsksNothing) {
    KeyboardHandOver handOver;
    handOver.asked(millis(1000));
    const KeyboardSeen refused{false, true, false};
    EXPECT_FALSE(handOver.askAgain(millis(1100), refused));
    EXPECT_EQ(handOver.nextLook(), millis(1200));
    EXPECT_TRUE(handOver.askAgain(millis(1200), refused));
}

TEST(SdlKeyboardHandOver, NothingIsWatchedBeforeTheFirstRequest) {
    KeyboardHandOver handOver;
    EXPECT_EQ(handOver.nextLook(), std::nullopt);
    EXPECT_FALSE(handOver.askAgain(millis(5000), KeyboardSeen{false, true, false}));
}

} // namespace
} // namespace platform
