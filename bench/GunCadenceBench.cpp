// Plays a stage of "むずかしい" on the real SDL back end, reading every invader perfectly, and
// reports how evenly the gun's 50-ms timer ticks and how much processor time the game uses.
#include "game/Game.h"
#include "platform/Timer.h"
#include "platform/linux/ProgramFolder.h"
#include "platform/sdl/SdlBackend.h"
#include "playfield/frmInv.h"

#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

double cpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    auto seconds = [](const timeval& t) {
        return t.tv_sec + t.tv_usec / 1e6;
    };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

// Types the invader's distance into the millimetre box and fires, as soon as input is open.
class PerfectPlayer {
public:
    PerfectPlayer(Game& game, frmInv& field) : game_(game), field_(field), timer_(field, 100) {
        timer_.on_timer = [this] {
            play();
        };
        timer_.setEnabled(true);
    }

private:
    void play() {
        GameState& g = game_.state;
        if (g.gRest <= 1) {
            // The last invader: stop before the stage clear opens the next briefing.
            game_.app.end();
        }
        if (field_.mLocked == 0) {
            for (char digit : std::to_string(g.gInvX[0])) {
                field_.onKeyPress(static_cast<char32_t>(digit));
            }
            field_.onKeyPress(U'\r');
        }
    }

    Game& game_;
    frmInv& field_;
    platform::Timer timer_;
};

// Passes everything to the real back end and times each redraw, to see what can hold a tick up.
class TimedBackend : public platform::Backend {
public:
    explicit TimedBackend(platform::Backend& inner) : inner_(inner) {}

    const platform::Clock& clock() const override { return inner_.clock(); }
    platform::ScreenSize screen() const override { return inner_.screen(); }
    platform::SoundDevice& sound() override { return inner_.sound(); }
    std::optional<platform::InputEvent> pollEvent() override { return inner_.pollEvent(); }
    void waitForEvent(std::optional<platform::Micros> deadline) override {
        inner_.waitForEvent(deadline);
    }
    void present(platform::App& app) override {
        const bool redraws = app.dirty();
        const Clock::time_point start = Clock::now();
        inner_.present(app);
        if (redraws) {
            redrawsMs.push_back(
                std::chrono::duration<double, std::milli>(Clock::now() - start).count());
        }
    }

    std::vector<double> redrawsMs;

private:
    platform::Backend& inner_;
};

struct Cadence {
    std::vector<double> errorsMs;
    Clock::time_point last{};
    bool travelling = false;
};

// The first redraw also creates the window and is left out.
void reportRedraws(std::vector<double> ms) {
    if (ms.size() < 2) {
        return;
    }
    ms.erase(ms.begin());
    std::sort(ms.begin(), ms.end());
    std::printf("redraws after the first:    %zu, median %.3f ms, worst %.3f ms\n", ms.size(),
                ms[ms.size() / 2], ms.back());
}

void report(const Cadence& cadence, double playedSeconds, double cpu) {
    std::vector<double> errors = cadence.errorsMs;
    std::sort(errors.begin(), errors.end());
    if (errors.empty()) {
        std::printf("no gun ticks were measured\n");
        return;
    }
    const double median = errors[errors.size() / 2];
    std::printf("gun ticks measured:        %zu intervals\n", errors.size());
    std::printf("median error against 50 ms: %.3f ms\n", median);
    std::printf("worst error against 50 ms:  %.3f ms\n", errors.back());
    std::printf("played:                     %.1f s\n", playedSeconds);
    std::printf("processor time:             %.3f s (%.1f ms per second of play)\n", cpu,
                1000.0 * cpu / playedSeconds);
}

} // namespace

int main() {
    std::string error;
    auto backend = platform::SdlBackend::open(error);
    if (!backend) {
        std::fprintf(stderr, "gun_cadence_bench: %s\n", error.c_str());
        return 1;
    }
    TimedBackend timed(*backend);
    platform::App app(timed);
    Game game(app, Host{platform::programFolder(), [] {
                            return false;
                        }});
    GameState& g = game.state;
    g.gPath = platform::programFolder().string() + "/";
    g.gTwipsX = g.gTwipsY = platform::kTwipsPerPixel;
    g.gLevel = 3;
    g.gStage = 1;
    g.gScore = 300;
    g.gStarted = 1;

    Cadence cadence;
    const Clock::time_point start = Clock::now();
    const double cpuAtStart = cpuSeconds();
    try {
        frmInv& field = app.load<frmInv>(game);
        field.show();
        // Every tick of the gun's timer is timed; the first tick of a shot starts a new series.
        auto gunStep = field.tmrShooter.on_timer;
        field.tmrShooter.on_timer = [&cadence, gunStep] {
            const Clock::time_point now = Clock::now();
            if (cadence.travelling) {
                const double ms =
                    std::chrono::duration<double, std::milli>(now - cadence.last).count();
                cadence.errorsMs.push_back(std::abs(ms - 50.0));
            }
            cadence.last = now;
            cadence.travelling = true;
            gunStep();
        };
        auto beamStep = field.tmrS.on_timer;
        field.tmrS.on_timer = [&cadence, beamStep] {
            cadence.travelling = false;
            beamStep();
        };
        PerfectPlayer player(game, field);
        app.run();
    } catch (const platform::ProgramEnd&) {
    }
    const double played = std::chrono::duration<double>(Clock::now() - start).count();
    report(cadence, played, cpuSeconds() - cpuAtStart);
    reportRedraws(timed.redrawsMs);
    return 0;
}
