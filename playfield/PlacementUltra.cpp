// The last level: three invaders on the field at once, each new one in the slot just hit, until
// the last ones of the stage are shot down without replacement.
#include "playfield/frmInv.h"

#include "game/Game.h"
#include "playfield/InvaderRange.h"
#include "playfield/RemovedSlot.h"
#include "state/ModGame.h"

namespace {

// With more invaders left than this, one is still to come after those on the field.
constexpr int16_t kInvadersOnField = 2;

} // namespace

void frmInv::PlaceInvadersUltra() {
    GameState& state = g();
    mMaxX = millimetreMaxX(drawingWidth(), mPxPerMm);
    auto& x = state.gInvX;
    if (state.gHitIndex == 999) {
        x[0] = RandomPos(game_.random, 10, mMaxX, 1, state.gLastHit1, 0, 0);
        placeMarker(0);
        x[1] = RandomPos(game_.random, 10, mMaxX, 1, state.gLastHit1, x[0], 0);
        placeMarker(1);
        x[2] = RandomPos(game_.random, 10, mMaxX, 1, state.gLastHit1, x[0], x[1]);
        placeMarker(2);
    } else {
        const auto slot = static_cast<size_t>(state.gHitIndex);
        x[slot] = state.gRest > kInvadersOnField
                      ? RandomPos(game_.random, 10, mMaxX, 1, x[0], x[1], x[2])
                      : kRemovedSlot;
        placeMarker(slot);
    }
    mLeadInv = LowestInvader(state);
    ShowPrompt(1);
    if (state.gRest > kInvadersOnField) {
        // All three marches are switched on, the running ones too: that restarts their wait,
        // so every placement holds back the invaders already on their way by up to one
        // interval. This sets the pace of the last level.
        for (platform::Timer& march : tmrInv) {
            march.setEnabled(true);
        }
    }
    state.gHitIndex = 999;
    mLocked = 0;
    tmrCm.setEnabled(true);
}
