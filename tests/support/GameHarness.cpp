// Sets up a game for a scenario test and stops it before the game's state goes away.
#include "tests/support/GameHarness.h"

// folder_ and anotherCopyRuns_ are declared before game_, so both exist when game_ is built; the
// host's lambda reads the flag only when called, so setAnotherCopyRuns takes effect if called
// before the start.
GameHarness::GameHarness(platform::ScreenSize screen)
    : harness_(screen), game_(harness_.app(), Host{folder_.path(), [this] {
                                                       return anotherCopyRuns_;
                                                   }}) {}

GameHarness::~GameHarness() {
    // The destructor body runs before any member goes, so the harness stops while game_ and the
    // folder still exist.
    harness_.stop();
}

void GameHarness::startAtTitle() {
    harness_.start([this](platform::App&) { runGame(game_); });
}

void GameHarness::startWith(std::function<void(Game&)> entry) {
    // entry moves into the lambda, so it outlives this call; the event loop starts only after
    // entry has set the game up.
    harness_.start([this, entry = std::move(entry)](platform::App& app) {
        entry(game_);
        app.run();
    });
}

std::vector<std::string> GameHarness::soundsPlayed(const std::string& verb) {
    std::vector<std::string> files;
    for (const auto& entry : harness_.backend().recorder().log()) {
        // Only entries of the given verb count, and each keeps just its file name, so the test
        // need not know the program folder.
        if (entry.verb == verb) {
            files.push_back(std::filesystem::path(entry.file).filename().string());
        }
    }
    return files;
}
