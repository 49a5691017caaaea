// Bringing on the next invader, and its place in stages 1 and 2 of the first three levels.
#include "playfield/frmInv.h"

#include "game/Game.h"
#include "playfield/InvaderRange.h"
#include "state/ModGame.h"

namespace {

// A new invader starts 300 pixels above the ruler; its marker line stands just above the ruler.
constexpr int16_t kStartHeight = 300;
constexpr double kMarkerBottom = 1;
constexpr double kMarkerTop = 30;

} // namespace

void frmInv::NextInvader() {
    GameState& state = g();
    if (state.gRest == 0) {
        StageClear();
        return;
    }
    ResetInput();
    for (platform::Image& invader : imgInv) {
        invader.setVisible(false);
    }
    ClearField();
    ResetGun();
    if (state.gLevel == 4) {
        PlaceInvadersUltra();
        return;
    }
    if (state.gStage == 3) {
        switch (state.gLevel) {
        case 1:
            PlaceInvaderCmMid();
            break;
        case 2:
            PlaceInvaderCmMmMid();
            break;
        default:
            PlaceInvaderMmMid();
            break;
        }
        return;
    }
    switch (state.gLevel) {
    case 1:
        PlaceInvaderCm();
        break;
    case 2:
        PlaceInvaderCmMm();
        break;
    default:
        PlaceInvaderMm();
        break;
    }
}

void frmInv::PlaceInvaderCm() {
    GameState& state = g();
    mMaxX = wholeCentimetreMaxX(drawingWidth(), mPxPerMm);
    state.gInvX[0] =
        RandomPos(game_.random, 10, mMaxX, 10, state.gLastHit1, state.gLastHit2, state.gLastHit3);
    placeMarker(0);
    openInputForInvader();
}

void frmInv::PlaceInvaderCmMm() {
    GameState& state = g();
    mMaxX = millimetreMaxX(drawingWidth(), mPxPerMm);
    // A whole number of centimetres would leave the millimetre box nothing to do.
    do {
        state.gInvX[0] = RandomPos(game_.random, 10, mMaxX, 1, state.gLastHit1, state.gLastHit2,
                                   state.gLastHit3);
    } while (state.gInvX[0] % 10 == 0);
    placeMarker(0);
    openInputForInvader();
}

void frmInv::PlaceInvaderMm() {
    GameState& state = g();
    mMaxX = millimetreMaxX(drawingWidth(), mPxPerMm);
    state.gInvX[0] =
        RandomPos(game_.random, 1, mMaxX, 1, state.gLastHit1, state.gLastHit2, state.gLastHit3);
    placeMarker(0);
    openInputForInvader();
}

void frmInv::placeMarker(size_t slot) {
    GameState& state = g();
    state.gInvY[slot] = kStartHeight;
    platform::Line& marker = lineInv[slot];
    marker.setX1(state.gInvX[slot]);
    marker.setX2(state.gInvX[slot]);
    marker.setY1(kMarkerBottom);
    marker.setY2(kMarkerTop);
    marker.setVisible(true);
}

void frmInv::openInputForInvader() {
    GameState& state = g();
    state.gHitIndex = 999;
    ShowPrompt(1);
    tmrInv[0].setEnabled(true);
    mLocked = 0;
    // The box that takes the first digits blinks: millimetres alone in level 3.
    (state.gLevel == 3 ? tmrMm : tmrCm).setEnabled(true);
    // The stage's UFO sets out with its seventh invader.
    if (state.gRest == 4) {
        tmrUfo.setEnabled(true);
    }
}
