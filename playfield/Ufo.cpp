// The UFO: once a stage it flies in from the far end of the ruler, hovers over a whole
// centimetre on the invader's side of the red line, and leaves; shooting it pays a bonus.
#include "playfield/frmInv.h"

#include "game/Game.h"
#include "playfield/UfoTarget.h"
#include "state/ModGame.h"
#include "state/Numbers.h"

namespace {

constexpr int16_t kParkedX = -20;
constexpr int16_t kStartY = 200;
constexpr int16_t kHoverTopY = 290;
constexpr int16_t kStepMm = 10;

} // namespace

void frmInv::tmrUfo_Timer() {
    tmrUfo.setEnabled(false);
    if (mUfoTargetX == 0) {
        mUfoY = kStartY;
        if (!chooseUfoTarget()) {
            return;
        }
        // The start lies just beyond the far end of the ruler and beyond every mark, so the
        // approach step below shows the UFO there first.
        mUfoX = static_cast<int16_t>(mMaxX / 10 * 10 + 30);
    }

    if (mUfoX > mUfoTargetX) {
        // On the way in the picture shows where the UFO was before this step.
        placeUfo(mUfoX, 0);
        imgUfo.setVisible(true);
        mUfoX = static_cast<int16_t>(mUfoX - kStepMm);
    } else if (mUfoX < mUfoTargetX) {
        mUfoX = static_cast<int16_t>(mUfoX - kStepMm);
        placeUfo(mUfoX, 0);
    } else if (mUfoY < kHoverTopY) {
        placeUfo(mUfoX, sUfoWobble);
        sUfoWobble = static_cast<int16_t>((sUfoWobble + 1) % 2);
        mUfoY = static_cast<int16_t>(mUfoY + 2);
    } else {
        mUfoX = static_cast<int16_t>(mUfoX - kStepMm);
        placeUfo(mUfoX, 0);
        sUfoWobble = 0;
    }

    if (mUfoX < kParkedX) {
        mUfoTargetX = 0;
        imgUfo.setVisible(false);
        return;
    }
    sUfoSound = static_cast<int16_t>((sUfoSound + 1) % 2);
    PlayUfo(sUfoSound);
    tmrUfo.setEnabled(true);
}

bool frmInv::chooseUfoTarget() {
    const GameState& state = g();
    const auto highest = static_cast<int16_t>(mMaxX / 10 * 10 - 20);
    // In stage 3 the red line can leave no mark on the invader's side; then no UFO flies in
    // this stage rather than drawing for ever.
    if (!ufoTargetExists(highest, state.gInvX, mBaseX)) {
        return false;
    }
    int16_t target = 0;
    do {
        target = RandomPos(game_.random, kUfoLowestTarget, highest, 10, state.gInvX[0],
                           state.gInvX[1], state.gInvX[2]);
    } while (!ufoTargetQualifies(target, state.gInvX[0], mBaseX));
    mUfoTargetX = target;
    return true;
}

void frmInv::placeUfo(int16_t x, int16_t sideways) {
    imgUfo.setLeft(x + mImgOffset + sideways);
    imgUfo.setTop(mUfoY);
}

void frmInv::HitUfo() {
    GameState& state = g();
    tmrUfo.setEnabled(false);
    imgUfo.setVisible(false);

    game_.random.randomize();
    const auto points = static_cast<int32_t>(game_.random.next() * 5 + 3) * 1000;
    state.gScore += points;

    // The points stand over the UFO, placed by the size of the text the label still holds.
    const int halfWidth = static_cast<int>(roundHalfEven(lblHitPoint.width())) / 2;
    const int halfHeight = static_cast<int>(roundHalfEven(lblHitPoint.height())) / 2;
    lblHitPoint.setLeft(state.gStage == 2 ? mUfoX + halfWidth : mUfoX - halfWidth);
    lblHitPoint.setTop(mUfoY + halfHeight);
    lblHitPoint.setForeColor(platform::rgb(255, 255, 255));
    lblHitPoint.setCaption(decimal(points));
    lblHitPoint.setVisible(true);

    ShowRestScore();
    ResetInput();
    mUfoX = kParkedX;
    mUfoTargetX = 0;
    mUfoY = kStartY;
    mLocked = 0;
    ResetGun();
    tmrAfterUfo.setEnabled(true);
}

void frmInv::tmrAfterUfo_Timer() {
    tmrAfterUfo.setEnabled(false);
    lblHitPoint.setVisible(false);
}
