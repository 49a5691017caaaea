// The program's start: a window system on the display, the game on top of it, and its end.
#include "game/Game.h"
#include "platform/App.h"
#include "platform/linux/ProgramFolder.h"
#include "platform/linux/SingleCopyLock.h"
#include "platform/sdl/SdlBackend.h"

#include <exception>
#include <filesystem>
#include <iostream>
#include <memory>
#include <string>

namespace {

// Writes the reason after the program's name on standard error and gives exit status 1, so every
// failure ends the same way.
int fail(const std::string& reason) {
    std::cerr << "pikometron: " << reason << '\n';
    return 1;
}

} // namespace

int main() {
    std::string error;
    // The back end opens before the try block, so a failure here is reported from the text it
    // leaves in error rather than from an exception.
    std::unique_ptr<platform::SdlBackend> backend = platform::SdlBackend::open(error);
    if (!backend) {
        return fail(error);
    }
    try {
        const std::filesystem::path folder = platform::programFolder();
        // The lock is declared before the game, so it outlives it; the game's host check captures
        // the lock by reference and is only valid while the lock exists.
        platform::SingleCopyLock lock(folder);
        platform::App app(*backend);
        Game game(app, Host{folder, [&lock] {
                                return lock.anotherCopyRuns();
                            }});
        runGame(game);
    } catch (const platform::ProgramEnd&) {
        return 0;
    } catch (const std::exception& e) {
        // Any other exception ends the program with its message and status 1.
        return fail(e.what());
    }
    return 0;
}
