// The end of a stage: the "ステージ クリア" message and the next briefing, the all-clear screen
// after the last level, and the help, change-level and quit buttons.
#include "playfield/frmInv.h"

#include "game/Game.h"
#include "playfield/ClearMessageStep.h"
#include "playfield/NextStage.h"
#include "screens/RecordCheck.h"
#include "screens/frmAllClear.h"
#include "screens/frmHelp.h"
#include "screens/frmStageMsg.h"
#include "title/frmInvStart.h"

void frmInv::StageClear() {
    GameState& state = g();
    mLocked = 1;
    ClearField();
    for (platform::Timer& march : tmrInv) {
        march.setEnabled(false);
    }
    ShowPrompt(0);
    if (state.gLevel == 4) {
        AllClear();
        return;
    }
    const LevelStage next = stageAfter({state.gLevel, state.gStage});
    state.gLevel = next.level;
    state.gStage = next.stage;
    tmrMsgSClear.setEnabled(true);
}

void frmInv::AllClear() {
    for (platform::Timer& march : tmrInv) {
        march.setEnabled(false);
    }
    ShowPrompt(0);
    tmrShooter.setEnabled(false);
    tmrS.setEnabled(false);
    mLocked = 1;
    ClearField();
    picMsg.setVisible(false);
    ResetInput();
    ShowRestScore();
    HideField();
    app().load<frmAllClear>(game_).showModal();
    // The all-clear screen's "ＯＫ" has already shown the title and closed the play field
    // itself; then nothing of the play field may come back.
    if (!loaded()) {
        g().gScore = 300;
        return;
    }
    ShowField();
    mLocked = 0;
    cmdChange_Click();
}

void frmInv::tmrMsgSClear_Timer() {
    tmrMsgSClear.setEnabled(false);
    mLocked = 1;
    sClearTick = static_cast<int16_t>(sClearTick + 1);
    switch (clearMessageStep(sClearTick)) {
    case ClearMessageStep::FirstShow:
        showClearMessage(true);
        PlaySClear();
        break;
    case ClearMessageStep::Show:
        showClearMessage(true);
        break;
    case ClearMessageStep::Hide:
        showClearMessage(false);
        break;
    case ClearMessageStep::HandOver:
        handOverToBriefing();
        return;
    case ClearMessageStep::Nothing:
        break;
    }
    tmrMsgSClear.setEnabled(true);
}

void frmInv::showClearMessage(bool shown) {
    for (platform::Label& message : lblClearMsg) {
        message.setVisible(shown);
    }
}

void frmInv::handOverToBriefing() {
    sClearTick = 0;
    showClearMessage(false);
    frmStageMsg& briefing = app().load<frmStageMsg>(game_);
    hide();
    // The help dialog may still be open: the briefing then opens above it.
    briefing.showModal();
    show();
    InitField();
}

void frmInv::cmdHelp_Click() {
    // The game is not paused: every timer of the play field runs on behind the dialog.
    app().load<frmHelp>(game_).showModal();
}

void frmInv::cmdChange_Click() {
    // A change of level drops the score without the record check, even when it is a record.
    g().gScore = 300;
    frmInvStart& title = app().load<frmInvStart>(game_);
    unload();
    title.show();
}

void frmInv::cmdEnd_Click() {
    // After a record's name entry no window is left, so the program ends by itself.
    if (!RecordCheck(game_, *this)) {
        app().end();
    }
}
