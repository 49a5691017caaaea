// The help dialog's layout, its load and its "OK".
#include "screens/frmHelp.h"

#include "game/Game.h"
#include "platform/FontNames.h"
#include "resources/Sprites.h"
#include "screens/DialogPlacement.h"

using namespace platform;

namespace {

// The four key lines share this transparent style with a fixed box, 5055 × 255 twips, instead of
// sizing themselves as the two headings do.
LabelStyle keyLineStyle() {
    return LabelStyle{.font = msGothic(11.25), .transparent = true};
}

} // namespace

// The headings are given zero sizes and size themselves. OK is the only control in the tab order.
frmHelp::frmHelp(Game& game)
    : Form(game.app, "frmHelp"), imgD0(*this, {480, 120, 480, 480}),
      lblD6(*this, {1800, 30, 0, 0}, "そうさ",
            {.font = msGothic(9.75), .transparent = true, .autoSize = true}),
      lblD5(*this, {1800, 240, 0, 0}, "操作のしかた",
            {.font = msGothic(18), .transparent = true, .autoSize = true}),
      lblD0(*this, {120, 960, 5055, 255}, "すう字を入れる　→　キーボードの すう字キー",
            keyLineStyle()),
      lblD1(*this, {120, 1320, 5055, 255}, "すう字をなおす　→　すう字いがいのキー", keyLineStyle()),
      lblD2(*this, {120, 1800, 5055, 255}, "長さをきめる→リターンキー か スペースキー",
            keyLineStyle()),
      lblD3(*this, {120, 2160, 5055, 255}, "はっしゃする→リターンキー か スペースキー",
            keyLineStyle()),
      comOk(*this, {3990, 2550, 945, 345}, "OK"), game_(game) {
    setCaption("ピコメトロン");
    setShowInTaskbar(false);
    setBackColor(rgb(255, 255, 255));
    imgD0.setPicture(resources::helpIcon());
    setTabOrder({&comOk});
    comOk.on_click = [this] {
        comOk_Click();
    };
}

void frmHelp::onLoad() {
    // placeDialog uses the twips-per-pixel values kept in the game state.
    placeDialog(*this, game_.state.gTwipsX, game_.state.gTwipsY);
}

void frmHelp::comOk_Click() {
    // The dialog closes with no sound and changes no game state.
    unload();
}
