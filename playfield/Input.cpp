// Typing a length: the keys, the two digit boxes with their limits and blinking, and the prompt.
#include "playfield/frmInv.h"

#include "game/Game.h"
#include "playfield/DigitLimits.h"
#include "playfield/LevelTable.h"
#include "playfield/PromptText.h"
#include "state/Numbers.h"

using namespace platform;

namespace {

constexpr Color kUntyped = rgb(80, 80, 80);
constexpr Color kTyped = rgb(255, 255, 255);

} // namespace

void frmInv::onKeyDown(int keyCode, int shift) {
    setFocus(picInp);
    if (keyCode == keys::F4 && shift == keys::AltMask) {
        app().end();
    }
    if (keyCode == keys::F1) {
        cmdHelp_Click();
    }
}

void frmInv::onKeyPress(char32_t character) {
    if (mLocked == 1) {
        return;
    }
    if (character == keys::Return || character == keys::Space) {
        CommitLength();
        return;
    }
    GameState& state = g();
    const auto box = static_cast<size_t>(state.gInputBox);
    if (character >= U'0' && character <= U'9') {
        const auto digit = static_cast<int16_t>(character - U'0');
        state.gDigits[box] = static_cast<int16_t>(state.gDigits[box] * 10 + digit);
        lblCmMm[box].setForeColor(kTyped);
        ShowPrompt(2);
        // A number over its box's limit is dropped whole, with the digit that broke it.
        for (size_t each = 0; each < state.gDigits.size(); ++each) {
            if (digitBoxOverLimit(state.gLevel, static_cast<int>(each), state.gDigits[each])) {
                clearDigitBox(each);
            }
        }
    } else {
        clearDigitBox(box);
    }
    state.gTyped = static_cast<int16_t>(state.gDigits[0] * 10 + state.gDigits[1]);
    PlayPo();
    ShowDigits();
}

void frmInv::clearDigitBox(size_t box) {
    g().gDigits[box] = 0;
    lblCmMm[box].setForeColor(kUntyped);
    ShowPrompt(1);
}

void frmInv::CommitLength() {
    GameState& state = g();
    PlayPo();
    if (state.gLevel == 2 || state.gLevel == 4) {
        if (state.gInputBox == 0) {
            // The first press only moves on to the millimetres.
            state.gInputBox = 1;
            tmrMm.setEnabled(true);
            ShowPrompt(1);
            return;
        }
        state.gInputBox = 0;
    }
    // The aim is fixed now, once: invaders only descend, so their x stays until the beam comes.
    const int targetX = mBaseX + mDir * state.gTyped;
    state.gHitIndex = 999;
    for (size_t slot = 0; slot < state.gInvX.size(); ++slot) {
        const int16_t x = state.gInvX[slot];
        if (x != 999 && x != 1000 && x == targetX) {
            state.gHitIndex = static_cast<int16_t>(slot);
            break;
        }
    }
    mLocked = 1;
    setFocus(picInp);
    tmrCm.setEnabled(false);
    tmrMm.setEnabled(false);
    // A box caught in its hidden blink tick stands shown again; a box the level leaves out
    // stays hidden.
    const LevelSettings level = levelSettings(state.gLevel);
    lblCmMm[0].setVisible(level.showsCentimetres);
    lblCmMm[1].setVisible(level.showsMillimetres);
    ShowPrompt(0);
    tmrShooter.setEnabled(true);
}

void frmInv::ResetInput() {
    GameState& state = g();
    state.gTyped = 0;
    state.gDigits = {0, 0};
    ShowDigits();
    for (Label& box : lblCmMm) {
        box.setForeColor(kUntyped);
    }
}

void frmInv::ShowDigits() {
    for (size_t box = 0; box < lblCmMm.size(); ++box) {
        lblCmMm[box].setCaption(decimal(g().gDigits[box]));
    }
}

void frmInv::ShowPrompt(int16_t mode) {
    if (mode == 0) {
        picMsg.setVisible(false);
        return;
    }
    const auto text = promptText(mode);
    if (!text) {
        return;
    }
    lblMsg[0].setCaption(text->firstLine);
    lblMsg[1].setCaption(text->secondLine);
    picMsg.setBackColor(text->background);
    picMsg.setVisible(true);
}

void frmInv::tmrCm_Timer() {
    blink(tmrCm, lblCmMm[0], sCmBlink);
}

void frmInv::tmrMm_Timer() {
    blink(tmrMm, lblCmMm[1], sMmBlink);
}

void frmInv::blink(Timer& timer, Label& box, int16_t& counter) {
    timer.setEnabled(false);
    if (mLocked == 1 || box.style().foreColor == kTyped) {
        box.setVisible(true);
        counter = 0;
    } else {
        // An untyped box waiting for digits hides for one tick in five.
        counter = static_cast<int16_t>(counter + 1);
        box.setVisible(counter != 1);
        if (counter == 5) {
            counter = 0;
        }
    }
    timer.setEnabled(true);
}
