// What every screen of the game works with: the window system, the shared state and the dice.
#pragma once

#include "platform/App.h"
#include "state/GameState.h"
#include "state/Random.h"

#include <filesystem>
#include <functional>

// What the machine tells the game: where the program lives, and whether another copy runs.
struct Host {
    std::filesystem::path programFolder;
    std::function<bool()> anotherCopyRuns;
};

struct Game {
    Game(platform::App& app, Host host)
        : app(app), random([&app] { return app.now(); }), host(std::move(host)) {}
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    platform::App& app;
    GameState state;
    Random random;
    Host host;
};

// Opens the title screen and runs the game until its last window closes or it ends at once.
void runGame(Game& game);
