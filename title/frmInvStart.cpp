// The title screen's layout, its load, the level choice and the title animation.
#include "title/frmInvStart.h"

#include "game/Game.h"
#include "platform/FontNames.h"
#include "platform/WindowPlacement.h"
#include "resources/Sprites.h"
#include "screens/RecordCheck.h"
#include "screens/frmFirstMsg.h"
#include "screens/frmStageMsg.h"
#include "screens/frmVer.h"
#include "state/Numbers.h"
#include "title/InitGame.h"
#include "title/LevelKeys.h"
#include "title/TitleAnimation.h"

using namespace platform;

namespace {

// Caption style shared by the two white, transparent, self-sizing labels on the red panel, lblD1
// and lblD2.
const LabelStyle kCaptionStyle{.font = msPGothic(9.75),
                               .foreColor = rgb(255, 255, 255),
                               .transparent = true,
                               .autoSize = true};

} // namespace

// Children such as lblD4 or cmdLo take picHiScore or picD as their parent. Those boxes are
// declared, and so constructed, before them.
frmInvStart::frmInvStart(Game& game)
    : Form(game.app, "frmInvStart"), cmdVer(*this, {45, 90, 1200, 405}, "ﾊﾞｰｼﾞｮﾝ情報"),
      picHiScore(*this, {1395, 90, 4080, 405}),
      lblD4(picHiScore, {30, 90, 825, 165}, "ハイスコア",
            {.font = msGothic(8.25), .transparent = true, .autoSize = true}),
      lblHiScore(picHiScore, {870, 60, 1050, 195}, "",
                 {.font = msGothic(9.75, true),
                  .foreColor = rgb(0, 128, 0),
                  .transparent = true,
                  .alignment = Alignment::Right}),
      lblHiName(picHiScore, {1950, 60, 2055, 195}, "",
                {.font = msGothic(9.75),
                 .foreColor = rgb(0, 0, 128),
                 .transparent = true,
                 .alignment = Alignment::Center}),
      cmdEnd(*this, {5625, 90, 1200, 405}, "おわり"),
      picDemo(*this, {45, 600, 6795, 3660}), imgInv{Image(picDemo, {5940, 90, 660, 600}),
                                                    Image(picDemo, {75, 1110, 660, 600})},
      tmrInv(*this, 400), mmcPopi(*this, "mmcPopi"), picD(*this, {45, 4335, 6795, 855}),
      lblD1(picD, {45, 120, 1380, 195}, "レベルをえらんで", kCaptionStyle),
      lblD2(picD, {45, 420, 1395, 195}, "ゲーム スタート !!", kCaptionStyle),
      cmdLo(picD, {1664, 90, 1575, 615}, "やさしい"),
      cmdMid(picD, {3360, 90, 1575, 615}, "ふ つ う"),
      comHigh(picD, {5070, 90, 1575, 615}, "むずかしい"), game_(game) {
    setCaption("ピコメトロン [ｽﾀｰﾄ]");
    setControlBox(true);
    setIcon(resources::programIcon());
    picHiScore.setBackColor(rgb(192, 192, 192));
    picDemo.setBackColor(rgb(0, 0, 64));
    picDemo.setPicture(resources::titlePicture());
    picD.setBackColor(rgb(192, 0, 0));
    // Both invaders start hidden, and the timer decides when each appears.
    for (Image& image : imgInv) {
        image.setVisible(false);
    }
    const MousePointer arrow{resources::levelCursorPicture(), resources::kLevelCursorHotX,
                             resources::kLevelCursorHotY};
    // The three level buttons share one larger bold font and the level cursor, whose hot spot
    // comes from the resources.
    for (Button* button : {&cmdLo, &cmdMid, &comHigh}) {
        button->setFont(msPGothic(14.25, true));
        button->setMousePointer(arrow);
    }
    setTabOrder({&cmdLo, &cmdMid, &comHigh, &cmdEnd, &picDemo, &picD, &cmdVer, &picHiScore});

    // The buttons always choose stage 1 of levels 1 to 3. Level 4 and later stages are reached
    // only through the function keys in onKeyDown.
    cmdLo.on_click = [this] {
        chooseLevel(1, 1);
    };
    cmdMid.on_click = [this] {
        chooseLevel(2, 1);
    };
    comHigh.on_click = [this] {
        chooseLevel(3, 1);
    };
    cmdEnd.on_click = [this] {
        cmdEnd_Click();
    };
    cmdVer.on_click = [this] {
        cmdVer_Click();
    };
    // The timer was built with a 400 ms interval, one title animation step per tick.
    tmrInv.on_timer = [this] {
        tmrInv_Timer();
    };
}

void frmInvStart::onLoad() {
    GameState& g = game_.state;
    // If another copy of the program is already running, the application is ended.
    if (game_.host.anotherCopyRuns()) {
        app().end();
    }
    g.gTwipsX = kTwipsPerPixel;
    g.gTwipsY = kTwipsPerPixel;
    // The window size is given in pixels, 467 by 377, and converted to twips with the per-pixel
    // factors just set.
    sizeAndCentreOnScreen(*this, 467 * g.gTwipsX, 377 * g.gTwipsY);
    setKeyPreview(true);
    // gStarted becomes 1 only in StartGame, so the one-time start-up runs on the first load alone
    // and is skipped when the title is loaded again later.
    if (g.gStarted == 0) {
        InitGame(game_);
    }
    // A score of zero or less is replaced by 300.
    if (g.gScore <= 0) {
        g.gScore = 300;
    }
    lblHiScore.setCaption(decimalWithBlank(g.gHiScore));
    lblHiName.setCaption(g.gHiName);
    // gPath is the program folder found by InitGame, so the sound file is looked up next to the
    // program.
    mmcPopi.setFileName(g.gPath + "popi.wav");
    mmcPopi.command("sound");
    // Starts the invader show once the high score, holder and sound are ready.
    tmrInv.setEnabled(true);
}

void frmInvStart::onKeyDown(int keyCode, int shift) {
    // Alt+F4 counts only when Alt is the sole modifier. A plain F4 goes on to levelForKey and
    // chooses level 2, stage 1.
    if (keyCode == keys::F4 && shift == keys::AltMask) {
        app().end();
    }
    if (const auto choice = levelForKey(keyCode)) {
        chooseLevel(choice->level, choice->stage);
    }
}

// Stores the choice in the shared state, where the next screen reads it.
void frmInvStart::chooseLevel(int16_t level, int16_t stage) {
    game_.state.gLevel = level;
    game_.state.gStage = stage;
    StartGame();
}

// The first game of a run shows the how-to-play form; every later game shows the stage briefing.
// In both cases the next form is loaded, the title is unloaded, and only then is the next form
// shown modally.
void frmInvStart::StartGame() {
    mmcPopi.command("sound");
    if (game_.state.gStarted == 0) {
        game_.state.gStarted = 1;
        frmFirstMsg& howToPlay = app().load<frmFirstMsg>(game_);
        unload();
        howToPlay.showModal();
    } else {
        frmStageMsg& briefing = app().load<frmStageMsg>(game_);
        unload();
        briefing.showModal();
    }
}

// The timer is switched off while a step is drawn and on again at the end, so the next 400 ms
// counts from the finished update.
void frmInvStart::tmrInv_Timer() {
    tmrInv.setEnabled(false);
    // Steps run from 1 to 28. Resetting to 0 after step 28 makes the next tick step 1 again.
    sTitleStep = static_cast<int16_t>(sTitleStep + 1);
    const TitleFrame frame = titleFrame(sTitleStep);
    const std::array<InvaderShown, 2> shown{frame.cyan, frame.green};
    // gInvPic is indexed by frame and then colour. Image 0, the cyan one, uses colour 3, and image
    // 1, the green one, uses colour 2. At step 17, for example, imgInv[0] shows frame 2, the
    // burst, of colour 3.
    const std::array<int, 2> colour{3, 2};
    for (size_t i = 0; i < imgInv.size(); ++i) {
        // Only a visible image gets a new picture; a hidden one keeps its last.
        if (shown[i].visible) {
            imgInv[i].setPicture(game_.state.gInvPic[static_cast<size_t>(shown[i].frame)]
                                                    [static_cast<size_t>(colour[i])]);
        }
        imgInv[i].setVisible(shown[i].visible);
    }
    if (sTitleStep == kTitleSteps) {
        sTitleStep = 0;
    }
    tmrInv.setEnabled(true);
}

void frmInvStart::cmdEnd_Click() {
    // The application ends only when RecordCheck returns false; otherwise the title screen stays
    // open.
    if (!RecordCheck(game_, *this)) {
        app().end();
    }
}

void frmInvStart::cmdVer_Click() {
    // The version form is shown modally over the title screen.
    app().load<frmVer>(game_).showModal();
}
