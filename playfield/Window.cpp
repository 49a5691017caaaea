// The play-field window: its controls, the stage set-up and the small field operations.
#include "playfield/frmInv.h"

#include "game/Game.h"
#include "platform/FontNames.h"
#include "platform/WindowPlacement.h"
#include "playfield/LevelTable.h"
#include "resources/Sprites.h"
#include "state/Numbers.h"

using namespace platform;

namespace {

// The play field's text colours, shared by several label styles below.
constexpr Color kWhite = rgb(255, 255, 255);
constexpr Color kGreyText = rgb(192, 192, 192);
// The input boxes' number is grey until something is typed into the box.
constexpr Color kUntypedDigits = rgb(80, 80, 80);

// The small grey words around the count of invaders left and the score.
LabelStyle fieldWordStyle() {
    // Auto-sized labels fit their text, so the rectangles given in the constructor set only where
    // these words start.
    return {.font = msGothic(9), .foreColor = kGreyText, .transparent = true, .autoSize = true};
}

// The bold white words "右", "左" and "へ" that stand under the stage arrows.
LabelStyle arrowWordStyle() {
    return {
        .font = msGothic(15.75, true), .foreColor = kWhite, .transparent = true, .autoSize = true};
}

// Right-aligned digits on a red box. The grey fore colour marks a box that nothing has been typed
// into yet.
LabelStyle digitBoxStyle() {
    return {.font = msGothic(27.75),
            .foreColor = kUntypedDigits,
            .backColor = rgb(255, 0, 0),
            .alignment = Alignment::Right};
}

// The units "cm" and "mm" beside the digit boxes.
LabelStyle unitStyle() {
    return {.font = msGothic(21.75), .foreColor = kWhite, .transparent = true};
}

// Both lines of the prompt are centred and auto-sized, so their width follows whichever text
// promptText gives.
LabelStyle promptLineStyle() {
    return {.font = msPGothic(9.75),
            .foreColor = kWhite,
            .transparent = true,
            .alignment = Alignment::Center,
            .autoSize = true};
}

// Each "ステージ クリア" label gets its own colour. The constructor offsets the two copies slightly, so
// the teal one shows behind the white one as a shadow.
LabelStyle clearMessageStyle(Color color) {
    return {.font = msGothic(32.25, true, true),
            .foreColor = color,
            .transparent = true,
            .alignment = Alignment::Center};
}

// The two magenta lines of the game-over message, which are empty until they are set.
LabelStyle overMessageStyle() {
    return {.font = msPGothic(20.25), .foreColor = rgb(255, 0, 255), .transparent = true};
}

// The play area is 638 pixels wide and is centred in the window, which is narrower inside.
constexpr int kPlayAreaWidth = 638;
// A flat 1-pixel border leaves a drawing area of 636 pixels, exactly the width that the ruler's
// scale spans, so the scale's right edge is the drawing area's.
constexpr int kPlayAreaBorder = 1;
// The window's outer size in pixels. InitField multiplies it by mTwipsX and mTwipsY before sizing
// the window.
constexpr int kWindowWidth = 640;
constexpr int kWindowHeight = 480;
// Below this screen height the window drops its title bar so that it fits.
constexpr int kTitleBarScreenHeight = 500;

} // namespace

// The member initialisers build every control on its parent (picMain, picInp, picMsg or the form)
// with a starting rectangle. picMain's width and left are replaced later by InitField, and the
// ruler's scale is replaced by SetRulerScale. Each march timer starts at 400 and each sound
// control is bound to its name. game_ is set last, but the body is the first to use it.
frmInv::frmInv(Game& game)
    : Form(game.app, "frmInv"), picMain(*this, {-45, 0, 9570, 6060}, kPlayAreaBorder),
      lblD5(picMain, {375, 45, 360, 180}, "あと", fieldWordStyle()),
      lblRest(picMain, {825, 0, 240, 240}, "",
              {.font = msGothic(12),
               .foreColor = rgb(255, 255, 0),
               .transparent = true,
               .alignment = Alignment::Center,
               .autoSize = true}),
      lblD8(picMain, {1230, 45, 360, 180}, "ひき", fieldWordStyle()),
      lblD6(picMain, {7410, 45, 720, 180}, "とくてん", fieldWordStyle()),
      lblScore(picMain, {8220, 15, 1005, 315}, "",
               {.font = msGothic(12),
                .foreColor = rgb(0, 255, 255),
                .transparent = true,
                .alignment = Alignment::Right}),
      lineInv{Line(picMain, rgb(128, 128, 128)), Line(picMain, rgb(128, 128, 128)),
              Line(picMain, rgb(128, 128, 128))},
      lineBase(picMain, rgb(255, 0, 0)), imgInv{Image(picMain, {0, 0, 480, 480}),
                                                Image(picMain, {0, 0, 480, 480}),
                                                Image(picMain, {0, 0, 480, 480})},
      imgShooter(picMain, {30, 5520, 480, 480}), lineShoot(picMain, rgb(255, 0, 255)),
      imgUfo(picMain, {360, 1440, 480, 480}),
      imgR(picMain, {-15, 2580, 480, 480}), lblR{Label(picMain, {30, 3105, 345, 315}, "右",
                                                       arrowWordStyle()),
                                                 Label(picMain, {30, 3465, 345, 315}, "へ",
                                                       arrowWordStyle())},
      imgL(picMain, {8985, 2580, 480, 480}), lblL{Label(picMain, {9060, 3105, 345, 315}, "左",
                                                        arrowWordStyle()),
                                                  Label(picMain, {9060, 3465, 345, 315}, "へ",
                                                        arrowWordStyle())},
      lbl1cm(picMain, {45, 5310, 405, 195}, "１cm",
             {.font = msGothic(9),
              .foreColor = kWhite,
              .backColor = rgb(0, 0, 192),
              .alignment = Alignment::Center}),
      lblHitMsg(picMain, {3885, 2085, 1920, 495}, "",
                {.font = msGothic(24),
                 .foreColor = kWhite,
                 .transparent = true,
                 .alignment = Alignment::Center,
                 .autoSize = true}),
      lblHitX(picMain, {3810, 3000, 2100, 600}, "",
              {.font = msGothic(30),
               .foreColor = rgb(255, 255, 0),
               .transparent = true,
               .alignment = Alignment::Center,
               .autoSize = true}),
      // The label is placed by the width of its previous text before its first points are set,
      // so it starts with the text of no points.
      lblHitPoint(picMain, {0, 0, 330, 195}, "0",
                  {.font = msGothic(9.75),
                   .foreColor = rgb(0, 255, 255),
                   .transparent = true,
                   .alignment = Alignment::Center,
                   .autoSize = true}),
      lblClearMsg{
          Label(picMain, {1896, 2550, 5865, 690}, "ステージ クリア",
                clearMessageStyle(rgb(0, 128, 128))),
          Label(picMain, {1845, 2460, 5865, 690}, "ステージ クリア", clearMessageStyle(kWhite))},
      lblOverMsg{Label(picMain, {2100, 795, 3975, 540}, "", overMessageStyle()),
                 Label(picMain, {2850, 1530, 4950, 540}, "", overMessageStyle())},
      picInp(*this, {465, 6105, 5475, 690}),
      lblD0(picInp, {60, 120, 2220, 420}, "赤いせんから",
            {.font = msGothic(18), .foreColor = kWhite, .transparent = true}),
      lblCmMm{Label(picInp, {2415, 45, 855, 540}, "0", digitBoxStyle()),
              Label(picInp, {3960, 45, 855, 540}, "0", digitBoxStyle())},
      lblCm(picInp, {3315, 135, 525, 465}, "cm", unitStyle()),
      lblMm(picInp, {4860, 135, 525, 465}, "mm", unitStyle()),
      picMsg(*this, {6120, 6135, 1830, 615}), lblMsg{Label(picMsg, {75, 45, 1215, 195}, "",
                                                           promptLineStyle()),
                                                     Label(picMsg, {45, 315, 1725, 195}, "",
                                                           promptLineStyle())},
      cmdHelp(*this, {30, 6285, 375, 345}, "？"),
      cmdChange(*this, {8130, 6120, 1350, 315}, "レベルをかえる"),
      cmdEnd(*this, {8130, 6510, 1350, 270}, "おわり"), tmrInv{Timer(*this, 400), Timer(*this, 400),
                                                               Timer(*this, 400)},
      tmrShooter(*this, 50), tmrS(*this, 50), tmrAfterHit(*this, 100), tmrAfterMiss(*this, 50),
      tmrUfo(*this, 100), tmrAfterUfo(*this, 3000), tmrCm(*this, 200), tmrMm(*this, 200),
      tmrMsgSClear(*this, 400), tmrGameOver1(*this, 10), tmrGameOver2(*this, 90),
      mmcShoot(*this, "mmcShoot"), mmcPyu(*this, "mmcPyu"),
      mmcDen(*this, "mmcDen"), mmcBu{MediaControl(*this, "mmcBu0"), MediaControl(*this, "mmcBu1")},
      mmcPo(*this, "mmcPo"), mmcPu(*this, "mmcPu"), mmcSClear(*this, "mmcSClear"),
      mmcClick(*this, "mmcClick"), mmcGun(*this, "mmcGun"), mmcUfo1(*this, "mmcUfo1"),
      mmcUfo2(*this, "mmcUfo2"), game_(game) {
    // The outer size set here is provisional, because InitField sizes and centres the window again
    // on every load.
    setIcon(resources::programIcon());
    setWidth(9480);
    setHeight(6795);
    setKeyPreview(true);

    // With a solid fill style and a red fill colour, the boxes drawn on picMain come out filled.
    // SetRulerScale relies on this to draw the red band.
    picMain.setBackColor(rgb(255, 0, 0));
    picMain.setPicture(resources::playFieldBackground());
    picMain.setForeColor(rgb(0, 0, 0));
    picMain.setFillStyle(FillStyle::Solid);
    picMain.setFillColor(rgb(255, 0, 0));
    // Heights count upward from the ruler's top edge, 312 pixels below the play area's top.
    picMain.setScale(0, 312, picMain.clientWidth(), -picMain.clientHeight());
    // The green panel that holds the input boxes.
    picInp.setBackColor(rgb(0, 128, 0));

    // All three invader slots start hidden. Each march timer calls tmrInv_Timer with its own slot,
    // which the lambda captures by value, so one handler serves all three.
    for (size_t slot = 0; slot < imgInv.size(); ++slot) {
        imgInv[slot].setVisible(false);
        lineInv[slot].setVisible(false);
        tmrInv[slot].on_timer = [this, slot] {
            tmrInv_Timer(slot);
        };
    }
    // The red base line stays hidden until a stage shows it. InitStage hides it again at every
    // stage start.
    lineBase.setVisible(false);
    imgShooter.setPicture(resources::gunPicture());
    lineShoot.setVisible(false);
    imgUfo.setPicture(resources::ufoPicture());
    imgUfo.setVisible(false);
    imgR.setPicture(resources::arrowRightPicture());
    imgL.setPicture(resources::arrowLeftPicture());
    // The hit, clear and game-over messages start hidden and appear only when their events show
    // them.
    for (Label* hidden : {&lblHitMsg, &lblHitX, &lblHitPoint, &lblClearMsg[0], &lblClearMsg[1],
                          &lblOverMsg[0], &lblOverMsg[1]}) {
        hidden->setVisible(false);
    }
    // These fonts are set after construction because the buttons' constructors take only a
    // caption.
    cmdHelp.setFont(msGothic(9.75, true));
    cmdChange.setFont(msGothic(9));
    cmdEnd.setFont(msGothic(9));
    // The input panel comes first in the tab order, ahead of the buttons and the play area.
    setTabOrder({&picInp, &cmdHelp, &cmdChange, &cmdEnd, &picMain, &picMsg});

    // Each timer and button is wired to its member handler. Nothing runs until a handler enables
    // its timer.
    tmrShooter.on_timer = [this] {
        tmrShooter_Timer();
    };
    tmrS.on_timer = [this] {
        tmrS_Timer();
    };
    tmrAfterHit.on_timer = [this] {
        tmrAfterHit_Timer();
    };
    tmrAfterMiss.on_timer = [this] {
        tmrAfterMiss_Timer();
    };
    tmrUfo.on_timer = [this] {
        tmrUfo_Timer();
    };
    tmrAfterUfo.on_timer = [this] {
        tmrAfterUfo_Timer();
    };
    tmrCm.on_timer = [this] {
        tmrCm_Timer();
    };
    tmrMm.on_timer = [this] {
        tmrMm_Timer();
    };
    tmrMsgSClear.on_timer = [this] {
        tmrMsgSClear_Timer();
    };
    tmrGameOver1.on_timer = [this] {
        tmrGameOver1_Timer();
    };
    tmrGameOver2.on_timer = [this] {
        tmrGameOver2_Timer();
    };
    cmdHelp.on_click = [this] {
        cmdHelp_Click();
    };
    cmdChange.on_click = [this] {
        cmdChange_Click();
    };
    cmdEnd.on_click = [this] {
        cmdEnd_Click();
    };
}

// This is the game state that every play-field method reads and writes, shared with the other
// screens through game_.
GameState& frmInv::g() {
    return game_.state;
}

// Every load builds a new play field, so its own variables and its handlers' counters start from
// their first values again; the stage set-up then gives each value that a stage starts from.
void frmInv::onLoad() {
    // InitStage and NextInvader run from here, so the first invader is placed as soon as the
    // window loads.
    InitField();
}

void frmInv::onUnload() {
    // This closes the effects that setUpSounds gave files to, including the explosion that was
    // opened once per stage.
    closeSounds();
}

// The order matters here. The window is sized first, because picMain is centred in the resulting
// client width. picMain must have its final width before InitStage draws the ruler from
// drawingWidth. The stage must be set up before NextInvader places an invader.
void frmInv::InitField() {
    mTwipsX = kTwipsPerPixel;
    mTwipsY = kTwipsPerPixel;
    // mTwipsX and mTwipsY must be set before this line, since the window's size is built from
    // them.
    sizeAndCentreOnScreen(*this, kWindowWidth * mTwipsX, kWindowHeight * mTwipsY);
    Rect area = picMain.bounds();
    area.width = kPlayAreaWidth;
    // Integer halving of the gap centres the area. A client width of 634, for example, gives x =
    // -2, so the play area overhangs by 2 on each side.
    area.x = (clientWidth() - kPlayAreaWidth) / 2;
    picMain.setBounds(area);
    InitStage();
    NextInvader();
}

// mPxPerMm is drawn first because SetRulerScale, DrawRuler and every later placement divide by it.
void frmInv::InitStage() {
    GameState& state = g();
    const LevelSettings level = levelSettings(state.gLevel);
    mPxPerMm = pxPerMmFor(state.gLevel, game_.random.next());

    // The field is cleared and the ruler drawn while auto-redraw is on, and auto-redraw is
    // switched off again afterwards. ClearField must come before SetRulerScale, or it would wipe
    // the new ruler.
    picMain.setAutoRedraw(true);
    ClearField();
    SetRulerScale();
    picMain.setAutoRedraw(false);

    lblCmMm[0].setTop(3);
    lblCmMm[1].setTop(3);
    lblCm.setTop(8);
    lblMm.setTop(8);
    // Each level shows only the boxes it uses, so a level without millimetres hides both the box
    // and its "mm" unit.
    lblCmMm[0].setVisible(level.showsCentimetres);
    lblCm.setVisible(level.showsCentimetres);
    lblCmMm[1].setVisible(level.showsMillimetres);
    lblMm.setVisible(level.showsMillimetres);

    mPoints = level.points;
    // The level's caption is set here, and the stage number is appended to it below.
    setCaption(level.caption);
    state.gInputBox = level.inputBox;
    // Outside level 4, slots 1 and 2 get x and y 999 and slot 0 leads. Level 4 keeps its slots,
    // because gHitIndex = 999 below makes PlaceInvadersUltra draw all three afresh.
    if (state.gLevel != 4) {
        for (size_t slot = 1; slot < 3; ++slot) {
            state.gInvX[slot] = 999;
            state.gInvY[slot] = 999;
        }
        mLeadInv = 0;
    }
    showStageArrow();

    // These are the values every stage starts from: ten invaders, a base at 0 measuring in
    // direction 1, and no slot just hit. The UFO is parked at -20 and 200, which equal Ufo.cpp's
    // kParkedX and kStartY.
    state.gRest = 10;
    ResetInput();
    setKeyPreview(true);
    state.gLastHit1 = 100;
    mBaseX = 0;
    mDir = 1;
    state.gHitIndex = 999;
    lineBase.setVisible(false);
    mUfoX = -20;
    mUfoY = 200;
    // Sounds are set up again each stage, which reopens the explosion effect.
    setUpSounds();

    if (app().screen().height < kTitleBarScreenHeight) {
        setCaption("");
    } else {
        setCaption(caption() + "        ［ステージ］ " + decimalWithBlank(state.gStage));
    }
    ShowRestScore();
}

// Stage 1 shows the right arrow and its words at left 0. Stage 2 shows the left arrow. Stage 3
// shows neither.
void frmInv::showStageArrow() {
    const int16_t stage = g().gStage;
    for (Control* right : std::initializer_list<Control*>{&imgR, &lblR[0], &lblR[1]}) {
        right->setVisible(stage == 1);
        if (stage == 1) {
            right->setLeft(0);
        }
    }
    // In the mirrored stage the arrow's right edge stands at the zero, its words 1 mm further.
    imgL.setVisible(stage == 2);
    for (Label& word : lblL) {
        word.setVisible(stage == 2);
    }
    if (stage == 2) {
        // In stage 2 a control reaches from its left toward smaller x, so a left equal to its
        // width puts its right edge at 0.
        imgL.setLeft(imgL.width());
        for (Label& word : lblL) {
            word.setLeft(word.width() + 1);
        }
    }
}

// cls erases everything drawn on picMain, including the ruler. The three hit labels are controls
// rather than drawing, so they are hidden separately.
void frmInv::ClearField() {
    picMain.cls();
    lblHitMsg.setVisible(false);
    lblHitX.setVisible(false);
    lblHitPoint.setVisible(false);
}

// Both captions are redrawn from the shared state, so this must be called after any change to
// gRest or gScore.
void frmInv::ShowRestScore() {
    lblRest.setCaption(decimal(g().gRest));
    lblScore.setCaption(decimal(g().gScore));
}

// Hiding also clears the prompt. ShowField does not bring the prompt back, so a caller that needs
// it calls ShowPrompt again.
void frmInv::HideField() {
    for (Control* part : fieldParts()) {
        part->setVisible(false);
    }
    ShowPrompt(0);
}

// This shows exactly the parts that HideField hid, because both go through fieldParts.
void frmInv::ShowField() {
    for (Control* part : fieldParts()) {
        part->setVisible(true);
    }
}

// One list serves both HideField and ShowField, so a part added here is hidden and shown in step.
std::array<Control*, 6> frmInv::fieldParts() {
    return {&picMain, &picInp, &picMsg, &cmdChange, &cmdEnd, &cmdHelp};
}
