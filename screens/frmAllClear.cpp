// The all-clear screen's layout, its load, the message and painting phases and the ways out.
#include "screens/frmAllClear.h"

#include "game/Game.h"
#include "platform/FontNames.h"
#include "playfield/frmInv.h"
#include "screens/AllClearInvader.h"
#include "screens/AllClearMessageStep.h"
#include "screens/GameOverGradient.h"
#include "screens/GameOverPlacement.h"
#include "screens/RecordCheck.h"
#include "title/frmInvStart.h"

#include <cmath>
#include <string>

using namespace platform;

namespace {

constexpr std::array<const char*, 6> kEffectFiles{"pyu.wav", "pu.wav",  "popi.wav",
                                                  "po.wav",  "bu0.wav", "bu1.wav"};

// Invaders may start up to 32 pixels left of or above the window, so that some stick out of it.
constexpr int kPaintOverhang = 32;
constexpr int16_t kInvadersPerPhase = 150;

// From cyan on the top row, brightening evenly to white at the bottom.
Color cyanToWhite(int shade) {
    return rgb(shade, 255, 255);
}

LabelStyle messageStyle(double points, bool italic, Color color) {
    return {.font = msPGothic(points, true, italic),
            .foreColor = color,
            .transparent = true,
            .alignment = Alignment::Center};
}

// The whole part of draw × count: a whole number from 0 to count - 1.
int wholePart(float draw, int count) {
    return static_cast<int>(std::floor(static_cast<double>(draw) * count));
}

} // namespace

frmAllClear::frmAllClear(Game& game)
    : Form(game.app, "frmAllClear"), lblMsg{Label(*this, {0, 120, 9375, 1215}, "おめでとう！！",
                                                  messageStyle(48, true, rgb(0, 0, 192))),
                                            Label(*this, {0, 2280, 9375, 495},
                                                  "ぜんぶのステージを クリアしました。",
                                                  messageStyle(24, false, rgb(255, 0, 0))),
                                            Label(*this, {0, 3120, 9375, 615},
                                                  "きみは ものさしの たつ人だ！！",
                                                  messageStyle(24, false, rgb(255, 0, 0)))},
      cmdOk(*this, {3240, 4560, 2895, 480}, "ＯＫ"), cmdEnd(*this, {8595, 60, 690, 300}, "おわり"),
      tmrMsg(*this, 500), tmrPaint(*this, 100), mmcPopi(*this, "mmcPopi"),
      mmcAllClear(*this, "mmcAllClear"), mmcD{MediaControl(*this, "mmcD0"),
                                              MediaControl(*this, "mmcD1"),
                                              MediaControl(*this, "mmcD2"),
                                              MediaControl(*this, "mmcD3"),
                                              MediaControl(*this, "mmcD4"),
                                              MediaControl(*this, "mmcD5")},
      game_(game) {
    setShowInTaskbar(false);
    // Alt+F4 closes the screen with no sound and no record check; Alt with Shift or Ctrl held
    // does nothing.
    setClosableByAltF4(true);
    setBackColor(rgb(128, 255, 255));
    setKeyPreview(true);
    for (Label& message : lblMsg) {
        message.setVisible(false);
    }
    cmdOk.setFont(msGothic(15.75));
    setTabOrder({&cmdOk, &cmdEnd});

    tmrMsg.on_timer = [this] {
        tmrMsg_Timer();
    };
    tmrPaint.on_timer = [this] {
        tmrPaint_Timer();
    };
    cmdOk.on_click = [this] {
        cmdOk_Click();
    };
    cmdEnd.on_click = [this] {
        cmdEnd_Click();
    };
}

void frmAllClear::onLoad() {
    const GameState& g = game_.state;
    placeOverPlayField(*this, g.gTwipsX, g.gTwipsY);
    mmcPopi.setFileName(g.gPath + "popi.wav");
    mmcAllClear.setFileName(g.gPath + "allclear.wav");
    for (std::size_t i = 0; i < mmcD.size(); ++i) {
        mmcD[i].setFileName(g.gPath + kEffectFiles[i]);
    }
    drawGradient(*this, cyanToWhite);
    tmrMsg.setEnabled(true);
}

void frmAllClear::PlayEffect(int16_t index) {
    MediaControl& effect = mmcD[static_cast<std::size_t>(index)];
    effect.setWait(false);
    effect.command("sound");
}

void frmAllClear::tmrMsg_Timer() {
    tmrMsg.setEnabled(false);
    const AllClearMessageStep step = allClearMessageStep(sMsgStep);
    for (Label& message : lblMsg) {
        message.setVisible(step.messagesShown);
    }
    if (step.playsJingle) {
        mmcAllClear.setWait(false);
        mmcAllClear.command("sound");
    }
    if (step.endsPhase) {
        sMsgStep = 0;
        tmrPaint.setEnabled(true);
        return;
    }
    sMsgStep = static_cast<int16_t>(sMsgStep + 1);
    tmrMsg.setEnabled(true);
}

void frmAllClear::tmrPaint_Timer() {
    tmrPaint.setEnabled(false);
    Random& random = game_.random;
    random.randomize();
    const int pose = wholePart(random.next(), 2);
    const int red = wholePart(random.next(), 256);
    const int green = wholePart(random.next(), 256);
    const int blue = wholePart(random.next(), 256);
    const int x = wholePart(random.next(), clientWidth() + kPaintOverhang + 1) - kPaintOverhang;
    const int y = wholePart(random.next(), clientHeight() + kPaintOverhang + 1) - kPaintOverhang;
    paintAllClearInvader(*this, pose, x, y, rgb(red, green, blue));
    // The last invader of a phase is painted and cleared away with all the others at once,
    // leaving the bare gradient, and it has no effect of its own.
    if (sPaintCount == kInvadersPerPhase) {
        cls();
        sPaintCount = 0;
        tmrMsg.setEnabled(true);
        return;
    }
    PlayEffect(static_cast<int16_t>(wholePart(random.next(), 6)));
    sPaintCount = static_cast<int16_t>(sPaintCount + 1);
    tmrPaint.setEnabled(true);
}

void frmAllClear::cmdOk_Click() {
    mmcPopi.command("sound");
    // After a name entry the title loads only once it has closed, so it shows the best score
    // and holder just entered; without a record it loads before this screen closes.
    const bool record = RecordCheck(game_, *this);
    frmInvStart& title = app().load<frmInvStart>(game_);
    if (!record) {
        unload();
    }
    if (frmInv* field = app().find<frmInv>()) {
        field->unload();
    }
    title.show();
}

void frmAllClear::cmdEnd_Click() {
    mmcPopi.command("sound");
    if (!RecordCheck(game_, *this)) {
        unload();
    }
    app().end();
}

void frmAllClear::onUnload() {
    mmcAllClear.command("close");
}
