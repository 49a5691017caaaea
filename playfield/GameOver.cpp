// The game-over sequence: the play area shakes and flashes, two lines are typed over it, and
// the game-over screen asks whether to play the stage again.
#include "playfield/frmInv.h"

#include "game/Game.h"
#include "platform/Utf8.h"
#include "playfield/GameOverText.h"
#include "playfield/RemovedSlot.h"
#include "screens/frmGameOver.h"

#include <limits>

namespace {

// The ticks of the typed text after the first line of L characters.
constexpr int16_t kPauseAfterFirstLine = 3;
constexpr int16_t kSecondLineLength = 12;
constexpr int16_t kPauseBeforeScreen = 10;

// The lowest invader still in play, a tie going to the lower slot. A slot the last level took
// out of play keeps its height of 300 and counts as higher than any invader: otherwise it would
// win a tie with invaders that have not taken a step yet, and the line would name an invader
// that is not there.
size_t lowestInvaderInPlay(const GameState& state) {
    const auto height = [&state](size_t slot) {
        return state.gInvX[slot] == kRemovedSlot ? std::numeric_limits<int>::max()
                                                 : int{state.gInvY[slot]};
    };
    size_t lowest = 0;
    for (size_t slot = 1; slot < state.gInvY.size(); ++slot) {
        if (height(slot) < height(lowest)) {
            lowest = slot;
        }
    }
    return lowest;
}

} // namespace

void frmInv::StartGameOver() {
    // A landing while the sequence runs (another invader of the last level, or the invader of a
    // miss's shake) must not start it again: it runs once and opens one game-over screen.
    if (gameOverUnderWay_) {
        return;
    }
    gameOverUnderWay_ = true;
    for (platform::Timer& march : tmrInv) {
        march.setEnabled(false);
    }
    ShowPrompt(0);
    tmrShooter.setEnabled(false);
    tmrS.setEnabled(false);
    // A miss's shake or the last level's pause after a hit would otherwise end by opening input
    // or placing the next invader in the middle of the sequence.
    tmrAfterMiss.setEnabled(false);
    sMissTick = 0;
    tmrAfterHit.setEnabled(false);
    sHitTick = 0;
    mLocked = 1;
    ClearField();
    picMsg.setVisible(false);
    ResetInput();
    for (platform::Label& line : lblOverMsg) {
        line.setCaption("");
        line.setVisible(true);
    }
    tmrGameOver1.setEnabled(true);
}

void frmInv::tmrGameOver1_Timer() {
    tmrGameOver1.setEnabled(false);
    sOverTick1 = static_cast<int16_t>(sOverTick1 + 1);
    if (sOverTick1 == 1) {
        sSavedPic = picMain.picture();
        // An empty picture: the play area shows nothing but its plain red back colour.
        sBlankPic = nullptr;
    } else if (sOverTick1 <= 10) {
        const bool up = sOverTick1 % 2 == 0;
        picMain.setTop(picMain.top() + (up ? -2 : 2));
        picMain.setPicture(up ? sBlankPic : sSavedPic);
    } else if (sOverTick1 == 11) {
        picMain.setTop(0);
        picMain.setPicture(sSavedPic);
        sSavedPic.reset();
        sBlankPic.reset();
    } else {
        // Swapping the picture wiped the ruler with the persistent layer; it is drawn again.
        sOverTick1 = 0;
        ClearField();
        SetRulerScale();
        tmrGameOver2.setEnabled(true);
        return;
    }
    if (sOverTick1 == 2 || sOverTick1 == 6) {
        PlayDen();
    }
    tmrGameOver1.setEnabled(true);
}

void frmInv::tmrGameOver2_Timer() {
    tmrGameOver2.setEnabled(false);
    mLocked = 1;
    const int16_t tick = sOverTick2;
    const int16_t secondLineStart = static_cast<int16_t>(sOverLen + kPauseAfterFirstLine + 1);
    const int16_t secondLineEnd = static_cast<int16_t>(secondLineStart + kSecondLineLength - 1);
    const int16_t handOverTick = static_cast<int16_t>(secondLineEnd + kPauseBeforeScreen + 1);
    if (tick == 0) {
        sOverText = attackLine();
        sOverLen = static_cast<int16_t>(platform::characterCount(sOverText));
        sOverLines = {"", ""};
    } else if (tick <= sOverLen) {
        sOverLines[0] = platform::firstCharacters(sOverText, tick);
        PlayClick();
    } else if (tick >= secondLineStart && tick <= secondLineEnd) {
        sOverLines[1] = platform::firstCharacters(kGameOverSecondLine, tick - secondLineStart + 1);
        if (tick == secondLineEnd) {
            PlayGun();
        } else {
            PlayClick();
        }
    } else if (tick == handOverTick) {
        handOverToGameOver();
        return;
    }
    lblOverMsg[0].setCaption(sOverLines[0]);
    lblOverMsg[1].setCaption(sOverLines[1]);
    sOverTick2 = static_cast<int16_t>(sOverTick2 + 1);
    tmrGameOver2.setEnabled(true);
}

std::string frmInv::attackLine() {
    const GameState& state = g();
    const size_t slot = lowestInvaderInPlay(state);
    const auto distance = static_cast<int16_t>(mDir * (state.gInvX[slot] - mBaseX));
    return gameOverFirstLine(state.gLevel, distance);
}

void frmInv::handOverToGameOver() {
    sOverTick2 = 0;
    sOverLines = {"", ""};
    for (platform::Label& line : lblOverMsg) {
        line.setCaption("");
    }
    HideField();
    // The help dialog may still be open: the game-over screen then opens above it.
    app().load<frmGameOver>(game_).showModal();
    gameOverUnderWay_ = false;
    ShowField();
    mLocked = 0;
    if (g().gContinue == 1) {
        InitField();
    } else {
        cmdChange_Click();
    }
}
