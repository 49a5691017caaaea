// The shot: the gun's travel along the ruler, the beam, the hit test and a miss's explosion.
#include "playfield/frmInv.h"

#include "game/Game.h"
#include "playfield/ColourBand.h"
#include "playfield/GunStep.h"
#include "playfield/UfoReach.h"
#include "state/ModGame.h"

#include <cmath>

using namespace platform;

namespace {

// The gun's pointer runs from just above the gun down to the millimetre ticks.
constexpr double kPointerTop = -55;
// The beam's tip at its first three steps, then the play area's top edge.
constexpr double kBeamTop = 312;
constexpr int16_t kLastBeamStep = 3;
constexpr int16_t kUfoHit = 77;
constexpr int16_t kMiss = 999;

} // namespace

void frmInv::ResetGun() {
    lineShoot.setVisible(false);
    lineShoot.setX1(mBaseX);
    lineShoot.setX2(mBaseX);
    lineShoot.setY1(kPointerTop);
    lineShoot.setY2(-4 * mPxPerMm);
    imgShooter.setVisible(false);
    imgShooter.setLeft(mBaseX + mImgOffset);
    imgShooter.setVisible(true);
    sGunDist = 0;
    sGunX = 0;
    sBeamStep = 0;
}

void frmInv::tmrShooter_Timer() {
    tmrShooter.setEnabled(false);
    if (sGunDist == g().gTyped) {
        sGunDist = 0;
        sGunX = 0;
        tmrS.setEnabled(true);
        return;
    }
    sGunDist = nextGunDistance(sGunDist, g().gTyped);
    sGunX = static_cast<int16_t>(mBaseX + mDir * sGunDist);
    imgShooter.setVisible(false);
    lineShoot.setVisible(false);
    imgShooter.setLeft(sGunX + mImgOffset);
    lineShoot.setX1(sGunX);
    lineShoot.setX2(sGunX);
    imgShooter.setVisible(true);
    lineShoot.setVisible(true);
    PlayPu();
    tmrShooter.setEnabled(true);
}

void frmInv::tmrS_Timer() {
    tmrS.setEnabled(false);
    if (sBeamStep < kLastBeamStep) {
        if (sBeamStep == 0) {
            // A shot of 0 mm moved no gun, so its pointer is still hidden: the beam shows all
            // the same, rising from the red line.
            lineShoot.setVisible(true);
            PlayShoot();
        }
        lineShoot.setY2(100 * sBeamStep + 20);
        sBeamStep = static_cast<int16_t>(sBeamStep + 1);
        tmrS.setEnabled(true);
        return;
    }
    lineShoot.setY2(kBeamTop);
    sBeamStep = 0;
    resolveShot();
}

void frmInv::resolveShot() {
    GameState& state = g();
    const auto targetX = static_cast<int16_t>(mBaseX + mDir * state.gTyped);
    if (beamHitsUfo(targetX, mUfoX, mUfoTargetX, mPxPerMm)) {
        state.gHitIndex = kUfoHit;
    }
    if (state.gHitIndex == kMiss) {
        DrawExplosion(targetX, kBeamTop);
        PlayDen();
        HandleMiss();
    } else if (state.gHitIndex == kUfoHit) {
        PlayPyu();
        HitUfo();
    } else {
        const auto slot = static_cast<size_t>(state.gHitIndex);
        tmrInv[slot].setEnabled(false);
        imgInv[slot].setPicture(
            state.gInvPic[2][static_cast<size_t>(colourBand(state.gInvY[slot]))]);
        PlayPyu();
        ScoreHit();
    }
}

void frmInv::DrawExplosion(double x, double y) {
    Random& random = game_.random;
    random.randomize();
    const auto drawSpoke = [&](int radiusBase, int radiusSpread) {
        const float angle = random.next() * 360.0f;
        const int radius = static_cast<int>(std::floor(random.next() * radiusSpread)) + radiusBase;
        // The vertical offset is the same length in pixels, so the burst is round on screen.
        picMain.drawLine(x, y, x + PolarX(radius, angle), y + PolarY(radius, angle) * mPxPerMm,
                         rgb(255, 0, 255));
    };
    for (int spoke = 0; spoke < 101; ++spoke) {
        drawSpoke(0, 4);
    }
    for (int spoke = 0; spoke < 26; ++spoke) {
        drawSpoke(4, 3);
    }
}
