// A whole game on the headless back end, in a program folder of its own, driven as a child
// would drive it: keys, clicks and time that moves only when the test says so.
#pragma once

#include "game/Game.h"
#include "platform/headless/Harness.h"
#include "tests/support/TempFolder.h"

#include <functional>
#include <string>
#include <vector>

class GameHarness {
public:
    explicit GameHarness(platform::ScreenSize screen = {1024, 768});
    ~GameHarness();

    // Runs the game as the program does: the title screen first.
    void startAtTitle();
    // Runs another entry, for tests that begin somewhere else; the loop runs after it.
    void startWith(std::function<void(Game&)> entry);

    platform::Harness& harness() { return harness_; }
    platform::App& app() { return harness_.app(); }
    Game& game() { return game_; }
    GameState& state() { return game_.state; }
    const std::filesystem::path& folder() const { return folder_.path(); }

    template <class F> F* find() { return app().find<F>(); }

    // Pretends that another copy of the program already runs.
    void setAnotherCopyRuns(bool runs) { anotherCopyRuns_ = runs; }

    // The sound files given a command, in order, with their folder left off ("popi.wav").
    std::vector<std::string> soundsPlayed(const std::string& verb = "sound");
    void forgetSounds() { harness_.backend().recorder().clear(); }

private:
    TempFolder folder_;
    bool anotherCopyRuns_ = false;
    platform::Harness harness_;
    Game game_;
};
