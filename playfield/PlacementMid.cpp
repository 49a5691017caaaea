// Stage 3: the red line moves somewhere along the ruler for every invader, which may stand on
// either side of it, and an arrow shows which way to measure.
#include "playfield/frmInv.h"

#include "game/Game.h"
#include "playfield/MidStageBounds.h"
#include "state/ModGame.h"

void frmInv::PlaceInvaderCmMid() {
    placeInvaderAcrossRedLine(1);
}

void frmInv::PlaceInvaderCmMmMid() {
    placeInvaderAcrossRedLine(2);
}

void frmInv::PlaceInvaderMmMid() {
    placeInvaderAcrossRedLine(3);
}

int16_t frmInv::drawingWidth() const {
    return static_cast<int16_t>(picMain.bounds().width - 2);
}

void frmInv::placeInvaderAcrossRedLine(int16_t level) {
    GameState& state = g();
    const MidStageBounds bounds = midStageBounds(level, mPxPerMm, drawingWidth());
    mMaxX = bounds.maxX;
    // The red line's own place avoids nothing: any earlier line or invader spot will do.
    mBaseX = RandomPos(game_.random, 50, bounds.redLineHigh, 10, 0, 0, 0);
    moveRedLine();
    ResetGun();

    // The third latest hit is not avoided here: the red line takes its place in the list.
    int16_t x = 0;
    do {
        x = RandomPos(game_.random, bounds.invaderLow, mMaxX, bounds.invaderStep, state.gLastHit1,
                      state.gLastHit2, mBaseX);
    } while (midInvaderDrawnAgain(level, x, mBaseX));
    state.gInvX[0] = x;
    placeMarker(0);
    pointArrowAtInvader(x);
    openInputForInvader();
}

void frmInv::moveRedLine() {
    lineBase.setVisible(false);
    lineBase.setX1(mBaseX);
    lineBase.setX2(mBaseX);
    lineBase.setY1(1);
    lineBase.setY2(312);
    lineBase.setVisible(true);
}

void frmInv::pointArrowAtInvader(int16_t x) {
    const bool toTheRight = x > mBaseX;
    mDir = toTheRight ? 1 : -1;
    imgR.setVisible(false);
    imgL.setVisible(false);
    for (size_t i = 0; i < lblR.size(); ++i) {
        lblR[i].setVisible(false);
        lblL[i].setVisible(false);
    }
    if (toTheRight) {
        // The right arrow and its words start on the red line.
        imgR.setLeft(mBaseX);
        imgR.setVisible(true);
        for (platform::Label& word : lblR) {
            word.setLeft(mBaseX);
            word.setVisible(true);
        }
    } else {
        // The left arrow ends on the red line and its words 1 mm before it, all on its left.
        imgL.setLeft(mBaseX - imgL.width());
        imgL.setVisible(true);
        for (platform::Label& word : lblL) {
            word.setLeft(mBaseX - word.width() - 1);
            word.setVisible(true);
        }
    }
}
