// What a shot does: the score, the result texts, the points label and the after-shot pauses.
#include "playfield/frmInv.h"

#include "game/Game.h"
#include "playfield/AfterHitStep.h"
#include "playfield/AfterMissStep.h"
#include "playfield/ColourBand.h"
#include "playfield/HitPoints.h"
#include "playfield/PointsLabelLeft.h"
#include "playfield/ShotLengthText.h"
#include "state/Numbers.h"

#include <cmath>

namespace {

// A miss costs this much of the score, which is also the child's life.
constexpr int32_t kMissCost = 30;
// The shake moves the play area this many pixels.
constexpr int kShake = 2;

} // namespace

void frmInv::ShowShotResult() {
    GameState& state = g();
    // 999 is the miss mark CommitLength sets when no invader stands at the aim; any other index,
    // the UFO's included, reads as a hit.
    lblHitMsg.setCaption(state.gHitIndex == 999 ? "ミス !!" : "ヒット!!");
    lblHitX.setCaption(shotLengthText(state.gLevel, state.gTyped));
    lblHitMsg.setVisible(true);
    lblHitX.setVisible(true);
}

void frmInv::HandleMiss() {
    GameState& state = g();
    // The score is floored at zero: 20 points less a 30-point miss leaves 0, which ends the game
    // straight away with no result text shown.
    state.gScore = std::max(state.gScore - kMissCost, 0);
    ShowRestScore();
    if (state.gScore == 0) {
        StartGameOver();
        return;
    }
    ShowShotResult();
    ResetInput();
    // The after-miss timer then shakes the play area and reopens input, one step per tick.
    tmrAfterMiss.setEnabled(true);
}

void frmInv::ScoreHit() {
    GameState& state = g();
    const auto slot = static_cast<size_t>(state.gHitIndex);
    const int16_t x = state.gInvX[slot];
    const int16_t band = colourBand(state.gInvY[slot]);
    ShowShotResult();

    // Placed by the width of the text it still holds, before the new points are written.
    const int halfWidth = static_cast<int>(roundHalfEven(std::abs(picMain.scaleWidth()))) / 2;
    lblHitPoint.setLeft(pointsLabelLeft(state.gStage, x, mPxPerMm, halfWidth, lblHitPoint.width()));
    lblHitPoint.setTop(state.gInvY[slot] + 7);
    lblHitPoint.setForeColor(bandColour(band));

    // r stays 0 for fixed-point bands, so randomize and next run here only when the band pays at
    // random.
    float r = 0;
    if (hitPointsAreDrawn(state.gLevel, band)) {
        game_.random.randomize();
        r = game_.random.next();
    }
    int32_t points = hitPoints(state.gLevel, band, mPoints, r);
    // The easiest level shows no points label for a plain hit.
    if (state.gLevel != 1) {
        lblHitPoint.setVisible(true);
    }
    game_.random.randomize();
    // gRest is read before it drops below, so it still counts the invader just hit; a bonus
    // replaces the hit's points and shows its label even in level 1.
    if (bonusComes(game_.random.next(), state.gRest)) {
        points = bonusPoints(game_.random.next());
        lblHitPoint.setVisible(true);
    }
    lblHitPoint.setCaption(decimal(points));
    state.gScore += points;
    state.gRest = static_cast<int16_t>(state.gRest - 1);
    ShowRestScore();

    // The aimed spot, which is the hit invader's x, joins the three latest hits and pushes the
    // oldest out.
    state.gLastHit3 = state.gLastHit2;
    state.gLastHit2 = state.gLastHit1;
    state.gLastHit1 = static_cast<int16_t>(mBaseX + mDir * state.gTyped);
    tmrAfterHit.setEnabled(true);
}

void frmInv::tmrAfterHit_Timer() {
    GameState& state = g();
    tmrAfterHit.setEnabled(false);
    // Input stays locked for the whole pause after a hit.
    mLocked = 1;
    sHitTick = static_cast<int16_t>(sHitTick + 1);
    // The tick count picks each step; the steps that bring on the next invader zero it and return
    // without re-arming, so the pause ends there.
    switch (afterHitStep(state.gLevel, sHitTick)) {
    case AfterHitStep::HideBurst:
        imgInv[static_cast<size_t>(state.gHitIndex)].setVisible(false);
        break;
    case AfterHitStep::HidePointsAndNext:
        lblHitPoint.setVisible(false);
        [[fallthrough]];
    case AfterHitStep::NextInvader:
        sHitTick = 0;
        NextInvader();
        return;
    case AfterHitStep::Wait:
        break;
    }
    tmrAfterHit.setEnabled(true);
}

void frmInv::tmrAfterMiss_Timer() {
    tmrAfterMiss.setEnabled(false);
    sMissTick = static_cast<int16_t>(sMissTick + 1);
    platform::Rect area = picMain.bounds();
    // The shake moves the play area 2 pixels per step, and Settle puts its top back at 0 rather
    // than undoing each move.
    switch (afterMissStep(g().gLevel, sMissTick)) {
    case AfterMissStep::JumpUp:
        area.y -= kShake;
        picMain.setBounds(area);
        break;
    case AfterMissStep::JumpDown:
        area.y += kShake;
        picMain.setBounds(area);
        break;
    case AfterMissStep::Settle:
        area.y = 0;
        picMain.setBounds(area);
        break;
    case AfterMissStep::Reopen:
        // Reopen clears the count and the field, lets typing in again and puts the gun back on the
        // red line.
        sMissTick = 0;
        ClearField();
        mLocked = 0;
        ResetGun();
        return;
    case AfterMissStep::Wait:
        break;
    }
    tmrAfterMiss.setEnabled(true);
}
