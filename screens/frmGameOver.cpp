// The game-over screen's layout, its load, the demo and the three ways on.
#include "screens/frmGameOver.h"

#include "game/Game.h"
#include "platform/FontNames.h"
#include "screens/GameOverGradient.h"
#include "screens/GameOverMessages.h"
#include "screens/GameOverPlacement.h"
#include "screens/RecordCheck.h"

#include <string>

using namespace platform;

namespace {

// Both message lines share this style: bold, yellow, centred and transparent, so the gradient
// shows through.
const LabelStyle kMessageStyle{.font = msPGothic(15.75, true),
                               .foreColor = rgb(255, 255, 0),
                               .transparent = true,
                               .alignment = Alignment::Center};

// From black on the top row down to pure red.
Color blackToRed(int shade) {
    return rgb(shade, 0, 0);
}

} // namespace

// Both message lines start hidden. onLoad fills them in and shows them after the gradient has been
// drawn.
frmGameOver::frmGameOver(Game& game)
    : Form(game.app, "frmGameOver"), lblGameOver(*this, {0, 240, 9375, 1215}, "ゲーム オーバー",
                                                 {.font = msPGothic(48, true, true),
                                                  .foreColor = rgb(255, 0, 0),
                                                  .transparent = true,
                                                  .alignment = Alignment::Center}),
      imgInv(*this, {3960, 1560, 1440, 1440}, true), lblMsg{Label(*this, {0, 3270, 9375, 405}, "",
                                                                  kMessageStyle),
                                                            Label(*this, {-15, 3705, 9375, 405}, "",
                                                                  kMessageStyle)},
      cmdContinue(*this, {405, 4575, 3015, 480}, "いまのステージを　もう１かい"),
      cmdCancel(*this, {5925, 4575, 3015, 480}, "ゲームのレベルを　かえる"),
      cmdEnd(*this, {8625, 105, 675, 300}, "おわり"), tmrDemo(*this, 800),
      mmcPopi(*this, "mmcPopi"), mmcGameOver(*this, "mmcGameOver"), game_(game) {
    setShowInTaskbar(false);
    // Alt+F4 closes the screen with no sound and no record check; Alt with Shift or Ctrl held
    // does nothing.
    setClosableByAltF4(true);
    setBackColor(rgb(0, 0, 0));
    setKeyPreview(true);
    for (Label& message : lblMsg) {
        message.setVisible(false);
    }
    setTabOrder({&cmdContinue, &cmdCancel, &cmdEnd});

    tmrDemo.on_timer = [this] {
        tmrDemo_Timer();
    };
    cmdContinue.on_click = [this] {
        cmdContinue_Click();
    };
    cmdCancel.on_click = [this] {
        cmdCancel_Click();
    };
    cmdEnd.on_click = [this] {
        cmdEnd_Click();
    };
}

void frmGameOver::onLoad() {
    const GameState& g = game_.state;
    placeOverPlayField(*this, g.gTwipsX, g.gTwipsY);
    mmcPopi.setFileName(g.gPath + "popi.wav");
    mmcGameOver.setFileName(g.gPath + "gameover.wav");
    drawGradient(*this, blackToRed);
    // The game-over jingle starts with waiting turned off, as the all-clear screen's jingle does,
    // and the load goes on to fill the messages.
    mmcGameOver.setWait(false);
    mmcGameOver.command("sound");
    // The two lines depend on the level and the stage just reached.
    const GameOverMessages messages = gameOverMessages(g.gLevel, g.gStage);
    lblMsg[0].setCaption(std::string(messages.first));
    lblMsg[1].setCaption(std::string(messages.second));
    for (Label& message : lblMsg) {
        message.setVisible(true);
    }
    tmrDemo.setEnabled(true);
}

// Over the 800 ms ticks, the step runs 0, 1, 2, 3 and around again. The invader alternates between
// gInvPic[0][2] and gInvPic[1][2]. The messages show on steps 0 to 2 (step / 3 == 0) and hide on
// step 3, so they are on for 2.4 s and off for 0.8 s.
void frmGameOver::tmrDemo_Timer() {
    tmrDemo.setEnabled(false);
    imgInv.setPicture(game_.state.gInvPic[static_cast<std::size_t>(sDemoStep % 2)][2]);
    const bool messagesShown = sDemoStep / 3 == 0;
    for (Label& message : lblMsg) {
        message.setVisible(messagesShown);
    }
    sDemoStep = static_cast<int16_t>((sDemoStep + 1) % 4);
    tmrDemo.setEnabled(true);
}

void frmGameOver::cmdContinue_Click() {
    // Flag 1 is the button that plays the current stage once more.
    goOn(1);
}

void frmGameOver::cmdCancel_Click() {
    // Flag 0 is the button that changes the game's level.
    goOn(0);
}

// Both answers go back to the play field in gContinue, always at 300 points: the name entry's
// load resets the score after a record, and this screen resets it otherwise.
void frmGameOver::goOn(int16_t continueFlag) {
    mmcPopi.command("sound");
    // gContinue is set before the record check, so it is already in place while any name entry is
    // open.
    game_.state.gContinue = continueFlag;
    if (!RecordCheck(game_, *this)) {
        // Only the no-record path resets the score here; after a record, the name entry's load has
        // already set it to 300.
        game_.state.gScore = 300;
        unload();
    }
}

void frmGameOver::cmdEnd_Click() {
    mmcPopi.command("sound");
    // RecordCheck unloads this screen itself when there is a record, so it is unloaded here only
    // when there is none. In both cases it is unloaded before the program ends.
    if (!RecordCheck(game_, *this)) {
        unload();
    }
    app().end();
}

void frmGameOver::onUnload() {
    // Only the game-over jingle is closed; the click sound's control is left alone.
    mmcGameOver.command("close");
}
