// The invaders' march: one step down per tick, at a pace worked out anew at every step.
#include "playfield/frmInv.h"

#include "game/Game.h"
#include "playfield/ColourBand.h"
#include "playfield/MarchInterval.h"

namespace {

// Each step takes an invader this many pixels lower; at this height or less it has landed.
constexpr int16_t kStepDown = 3;
constexpr int16_t kLandingHeight = 5;
// From the picture's centre to its top edge.
constexpr int kHalfPicture = 16;

} // namespace

void frmInv::tmrInv_Timer(size_t slot) {
    GameState& state = g();
    const int16_t y = state.gInvY[slot];
    platform::Timer& timer = tmrInv[slot];
    platform::Image& invader = imgInv[slot];
    timer.setEnabled(false);
    invader.setVisible(false);
    sBand[slot] = colourBand(y);
    // Near the ruler the pace falls to a few milliseconds; our timers keep intervals down to
    // 1 ms, so the last steps really do come that fast.
    timer.setInterval(marchInterval(y, state.gRest, state.gLevel,
                                    static_cast<int16_t>(slot) == mLeadInv, state.gScore));
    invader.setPicture(
        state.gInvPic[static_cast<size_t>(sFrame[slot])][static_cast<size_t>(sBand[slot])]);
    invader.setLeft(state.gInvX[slot] + mImgOffset);
    invader.setTop(y + kHalfPicture);
    state.gInvY[slot] = static_cast<int16_t>(y - kStepDown);
    if (state.gInvY[slot] <= kLandingHeight) {
        invader.setVisible(true);
        StartGameOver();
        return;
    }
    // Only the designated invader sounds its steps, and only while the child may type.
    if (static_cast<int16_t>(slot) == mLeadInv && mLocked == 0) {
        PlayBu(sFrame[slot]);
    }
    invader.setVisible(true);
    sFrame[slot] = static_cast<int16_t>((sFrame[slot] + 1) % 2);
    timer.setEnabled(true);
}
