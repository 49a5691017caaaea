// The how-to-play screen's layout, its load, the walking invader and its two buttons.
#include "screens/frmFirstMsg.h"

#include "game/Game.h"
#include "platform/FontNames.h"
#include "platform/WindowPlacement.h"
#include "resources/Sprites.h"
#include "screens/frmStageMsg.h"
#include "state/Numbers.h"

using namespace platform;

namespace {

// Where the invader starts, in pixels from the picture area's left edge; its tag stands 20
// pixels right of the 32-pixel invader.
constexpr int16_t kInvaderStartX = 108;
// The invader starts at 108 pixels, so the tag starts at 108 + 32 + 20 = 160 pixels, and
// kLastScrollX is 160 + 183 + 2 = 345.
constexpr int16_t kTagStartX = kInvaderStartX + 32 + 20;
// Each tick of tmrInv, every 300 ms, moves both the invader and the tag left by this many pixels.
constexpr int16_t kStepPixels = 6;
// Once the tag's right edge (its start plus its design width of 183 pixels) has walked out of
// the picture area, with 2 pixels to spare, the walk starts over from the right edge.
constexpr int16_t kLastScrollX = kTagStartX + 183 + 2;

} // namespace

// Bounds here are in twips, so the invader's pixel start is scaled by kTwipsPerPixel. The tag's
// height is 0 because autoSize gives it its size. The invader and the tag stay hidden until onLoad
// has placed them.
frmFirstMsg::frmFirstMsg(Game& game)
    : Form(game.app, "frmFirstMsg"),
      picMsg(*this, {30, 45, 6855, 4290}), lblMsg{Label(picMsg, {15, 1695, 6765, 2580}, "",
                                                        {.font = msPGothic(15.75),
                                                         .foreColor = rgb(255, 255, 255),
                                                         .transparent = true,
                                                         .wordWrap = true}),
                                                  Label(picMsg, {15, 75, 6735, 450},
                                                        "このゲームの あそびかた",
                                                        {.font = msPGothic(18, true),
                                                         .foreColor = rgb(255, 128, 255),
                                                         .transparent = true,
                                                         .alignment = Alignment::Center}),
                                                  Label(picMsg, {45, 1140, 6735, 450},
                                                        "インベーダーを　やっつけろ !!",
                                                        {.font = msPGothic(15.75, true, true),
                                                         .foreColor = rgb(0, 192, 0),
                                                         .transparent = true,
                                                         .alignment = Alignment::Center})},
      imgInv(picMsg, {kInvaderStartX * kTwipsPerPixel, 525, 480, 480}),
      lblReadMe(picMsg, {kTagStartX * kTwipsPerPixel, 615, 2745, 0}, "　よ　ん　で　ね　",
                {.font = msGothic(14.25, true),
                 .foreColor = rgb(0, 0, 0),
                 .backColor = rgb(255, 255, 0),
                 .alignment = Alignment::Center,
                 .autoSize = true}),
      tmrInv(*this, 300), cmdOk(*this, {2055, 4500, 2775, 615}, "ＯＫ"),
      cmdEnd(*this, {5985, 4800, 840, 300}, "おわり"), mmcPopi(*this, "mmcPopi"), game_(game) {
    setCaption("ピコメトロン 　[よんでね]");
    setControlBox(true);
    setIcon(resources::programIcon());
    setBackColor(rgb(0, 0, 0));
    picMsg.setBackColor(rgb(0, 0, 0));
    imgInv.setPicture(resources::howToPlayInvader());
    imgInv.setVisible(false);
    lblReadMe.setVisible(false);
    cmdOk.setFont(msGothic(14.25, true));
    // The OK button shows the level cursor picture, with its own hot spot, while the mouse is over
    // it.
    cmdOk.setMousePointer(MousePointer{resources::levelCursorPicture(), resources::kLevelCursorHotX,
                                       resources::kLevelCursorHotY});
    setTabOrder({&cmdOk, &cmdEnd});

    tmrInv.on_timer = [this] {
        tmrInv_Timer();
    };
    cmdOk.on_click = [this] {
        cmdOk_Click();
    };
    cmdEnd.on_click = [this] {
        cmdEnd_Click();
    };
}

void frmFirstMsg::onLoad() {
    const GameState& g = game_.state;
    // The window is 467 × 377 pixels, scaled by the twips-per-pixel values in the game state, and
    // centred on the screen.
    sizeAndCentreOnScreen(*this, 467 * g.gTwipsX, 377 * g.gTwipsY);
    mmcPopi.setFileName(g.gPath + "popi.wav");
    ShowHowToPlay();
    // setLeft works in pixels, as the timer's positions do. The tag is kept 32 + 20 pixels right
    // of the invader, the same offset as kTagStartX.
    imgInv.setLeft(kInvaderStartX);
    lblReadMe.setLeft(imgInv.left() + 32 + 20);
    imgInv.setVisible(true);
    lblReadMe.setVisible(true);
    tmrInv.setEnabled(true);
}

// The lines are joined by CR LF, and the label wraps each long line within its width.
void frmFirstMsg::ShowHowToPlay() {
    lblMsg[0].setCaption(
        "　ゲームが はじまると，インベーダーが あらわれます。\r\n"
        "　インベーダーは あかいせんから「なんcmなんmm」のところに いるかな。\r\n"
        "　がめんの ものさしで 長さを よんでください。そして キーボードから すう字を 入れてね。\r\n"
        "　すうじを 入れたら，「リータンキー」か「スペース」を おしてください。ビームほうが "
        "はっしゃします。");
}

// The timer stays off while a tick runs and is turned back on at the end, so ticks never overlap.
void frmFirstMsg::tmrInv_Timer() {
    tmrInv.setEnabled(false);
    // Even ticks show pose gInvPic[0][0] and odd ticks show gInvPic[1][0]. The position is set
    // from sScrollX before it grows, so the first tick after a restart shows the start position.
    imgInv.setPicture(game_.state.gInvPic[static_cast<size_t>(sScrollTick % 2)][0]);
    imgInv.setLeft(kInvaderStartX - sScrollX);
    lblReadMe.setLeft(kTagStartX - sScrollX);
    sScrollTick = static_cast<int16_t>(sScrollTick + 1);
    sScrollX = static_cast<int16_t>(sScrollX + kStepPixels);
    // From 0, the walk passes 345 on the 58th tick, when sScrollX becomes 6 × 58 = 348. At that
    // point the tag's right edge stood at 160 − 342 + 183 = 1 pixel.
    if (sScrollX > kLastScrollX) {
        sScrollTick = 0;
        // The next tick puts the invader's left edge on the picture area's right edge.
        sScrollX = static_cast<int16_t>(kInvaderStartX - roundHalfEven(picMsg.width()));
    }
    tmrInv.setEnabled(true);
}

// The briefing loads while this screen still exists. This screen is then unloaded, and the
// briefing is shown modally.
void frmFirstMsg::cmdOk_Click() {
    mmcPopi.command("sound");
    frmStageMsg& briefing = app().load<frmStageMsg>(game_);
    unload();
    briefing.showModal();
}

void frmFirstMsg::cmdEnd_Click() {
    // Ends the program straight away. Unlike OK, it plays no click sound.
    app().end();
}
