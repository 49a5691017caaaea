// The version dialog's layout, its load and its "OK".
#include "screens/frmVer.h"

#include "game/Game.h"
#include "platform/FontNames.h"
#include "resources/Sprites.h"
#include "screens/DialogPlacement.h"

using namespace platform;

// Lays out the icon, logo, version line and OK button in twips, then fills the two images and
// routes OK's click to comOk_Click.
frmVer::frmVer(Game& game)
    : Form(game.app, "frmVer"), imgD{Image(*this, {120, 120, 480, 480}),
                                     Image(*this, {840, 120, 4050, 480})},
      lblD0(*this, {0, 1080, 5055, 375}, "ピコメトロン　Version 1.10",
            {.font = msPGothic(14.25, true), .transparent = true, .alignment = Alignment::Center}),
      comOk(*this, {3990, 2550, 945, 345}, "OK"), game_(game) {
    setCaption("ピコメトロンのバージョン情報");
    setShowInTaskbar(false);
    setBackColor(rgb(255, 255, 255));
    imgD[0].setPicture(resources::versionIcon());
    imgD[1].setPicture(resources::versionLogo());
    setTabOrder({&comOk});
    comOk.on_click = [this] {
        comOk_Click();
    };
}

// Placement waits until load, when the dialog reads the shared twips-per-pixel factors.
void frmVer::onLoad() {
    placeDialog(*this, game_.state.gTwipsX, game_.state.gTwipsY);
}

// Unloading only closes the dialog; nothing is handed back to the game state.
void frmVer::comOk_Click() {
    unload();
}
