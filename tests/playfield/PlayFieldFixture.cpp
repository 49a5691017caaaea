// Starts a game on the play field and plays the steps that scenario tests share.
#include "tests/playfield/PlayFieldFixture.h"

#include "game/Game.h"
#include "playfield/LevelTable.h"
#include "tests/support/InvaderPictures.h"

#include <algorithm>
#include <stdexcept>

void PlayFieldFixture::startPlayField(int16_t level, int16_t stage, int32_t score,
                                      int16_t pxPerMm) {
    // The state is set up as the briefing leaves it, with a 15-twip pixel and the game path inside
    // the harness's folder, ending in a slash.
    h.startWith([this, level, stage, score, pxPerMm](Game& game) {
        GameState& g = game.state;
        g.gLevel = level;
        g.gStage = stage;
        g.gScore = score;
        g.gStarted = 1;
        g.gTwipsX = 15;
        g.gTwipsY = 15;
        g.gPath = h.folder().string() + "/";
        giveInvaderPictures(g);
        // The stage set-up draws its scale without a re-seed: skip draws until the next one
        // gives the scale asked for.
        if (pxPerMm != 0) {
            // A copy of the generator is peeked: while its next draw would not give pxPerMm, the
            // real generator advances one draw and the copy is taken again. The stage's first draw
            // then gives the asked scale.
            for (Random peek = game.random; pxPerMmFor(level, peek.next()) != pxPerMm;
                 peek = game.random) {
                game.random.next();
            }
        }
        game.app.load<frmInv>(game).show();
    });
}

frmInv& PlayFieldFixture::field() {
    frmInv* form = h.find<frmInv>();
    // Tests that touch the field before startPlayField throw here instead of dereferencing null.
    if (form == nullptr) {
        throw std::logic_error("the play field is not loaded");
    }
    return *form;
}

void PlayFieldFixture::typeDigits(const std::string& digits) {
    for (char digit : digits) {
        harness().pressKey(digit, static_cast<char32_t>(digit));
    }
}

void PlayFieldFixture::pressReturn() {
    harness().pressKey(platform::keys::Return, U'\r');
}

// 57 mm is typed as "5" in level 1, as "57" in level 3, and otherwise as "5", Return, "7"; a final
// Return fires in every level.
void PlayFieldFixture::typeLength(int mm) {
    switch (state().gLevel) {
    case 1:
        typeDigits(std::to_string(mm / 10));
        break;
    case 3:
        typeDigits(std::to_string(mm));
        break;
    default:
        typeDigits(std::to_string(mm / 10));
        pressReturn();
        typeDigits(std::to_string(mm % 10));
        break;
    }
    pressReturn();
}

int PlayFieldFixture::ticksToResolve(int mm) {
    // For 57 mm this is 5 + 7 + 1 + 4 = 17 ticks; for 50 mm, 10.
    return mm / 10 + mm % 10 + 1 + 4;
}

void PlayFieldFixture::fireAt(int mm) {
    typeLength(mm);
    advanceTicks(ticksToResolve(mm));
}

void PlayFieldFixture::advanceTicks(int count, int tickMs) {
    // The product is taken in 64 bits; the default tick is 50 ms.
    harness().advanceMs(static_cast<int64_t>(count) * tickMs);
}

void PlayFieldFixture::moveInvaderTo(int16_t x, size_t slot) {
    // The marker's two x ends move with the invader so the drawing matches the state.
    state().gInvX[slot] = x;
    field().lineInv[slot].setX1(x);
    field().lineInv[slot].setX2(x);
}

platform::Canvas PlayFieldFixture::playArea() {
    const platform::PictureBox& area = field().picMain;
    // The canvas takes the client size, so it excludes the border.
    platform::Canvas canvas(area.clientWidth(), area.clientHeight());
    area.renderContents(canvas, 0, 0);
    return canvas;
}

long PlayFieldFixture::countSounds(const std::string& file) {
    const auto played = sounds();
    return std::count(played.begin(), played.end(), file);
}

// Sequences:

void PlayFieldFixture::landInvader(size_t slot) {
    // Height 8 with a 10 ms interval makes the next march step, 10 ms on, the landing.
    state().gInvY[slot] = 8;
    field().tmrInv[slot].setInterval(10);
    field().tmrInv[slot].setEnabled(true);
    harness().advanceMs(10);
}

int PlayFieldFixture::distanceToInvader(size_t slot) {
    return field().mDir * (invaderX(slot) - field().mBaseX);
}

bool PlayFieldFixture::advanceUntil(const std::function<bool()>& condition, int limitMs,
                                    int stepMs) {
    // The condition is checked before each step and once more at the end; a limit of 100 ms with
    // 10 ms steps allows at most 10 steps.
    for (int waited = 0; waited < limitMs && !condition(); waited += stepMs) {
        harness().advanceMs(stepMs);
    }
    return condition();
}
