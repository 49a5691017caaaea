// A game started straight on the play field, and the steps a scenario takes on it.
#pragma once

#include "playfield/frmInv.h"
#include "tests/support/GameHarness.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

class PlayFieldFixture : public ::testing::Test {
protected:
    explicit PlayFieldFixture(platform::ScreenSize screen = {1024, 768}) : h(screen) {}

    // The play field loaded and shown for a level and stage at a score, as the briefing leaves
    // it. A pxPerMm of 3, 4 or 5 steers the stage's random scale to that value; 0 takes the
    // scale the generator gives.
    void startPlayField(int16_t level, int16_t stage, int32_t score = 300, int16_t pxPerMm = 0);

    frmInv& field();
    GameState& state() { return h.state(); }
    platform::Harness& harness() { return h.harness(); }

    // Digits typed one by one, as on the keyboard's top row.
    void typeDigits(const std::string& digits);
    void pressReturn();
    // The length typed as the level asks for it (centimetres, millimetres or both), then the
    // press that fires.
    void typeLength(int mm);
    // typeLength, then time moves on until the beam has reached the top and the shot is
    // resolved: one gun tick per step, one that starts the beam and four beam ticks.
    void fireAt(int mm);
    static int ticksToResolve(int mm);
    void advanceTicks(int count, int tickMs = 50);

    // Puts a slot's invader at x before the test aims at it; its marker moves along.
    void moveInvaderTo(int16_t x, size_t slot = 0);
    int16_t invaderX(size_t slot = 0) { return state().gInvX[slot]; }
    int16_t invaderY(size_t slot = 0) { return state().gInvY[slot]; }

    // The play area's drawing as the screen shows it, controls included, pixel (0, 0) at its
    // top-left corner inside the border.
    platform::Canvas playArea();

    std::vector<std::string> sounds() { return h.soundsPlayed(); }
    long countSounds(const std::string& file);

    GameHarness h;

    // Sequences:
    // Brings a slot's invader down so that it lands at its next march step, 10 ms from now.
    void landInvader(size_t slot = 0);
    // The length to type for a slot's invader: its distance from the red line.
    int distanceToInvader(size_t slot = 0);
    // Moves time on in steps until the condition holds, at most limitMs; true when it held.
    bool advanceUntil(const std::function<bool()>& condition, int limitMs, int stepMs = 10);
};
