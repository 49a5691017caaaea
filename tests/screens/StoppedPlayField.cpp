// Brings the play field to where the result screens open over it.
#include "tests/screens/StoppedPlayField.h"

#include "platform/Units.h"
#include "playfield/frmInv.h"

void loadStoppedPlayField(Game& game, int16_t level, int16_t stage) {
    GameState& g = game.state;
    g.gPath = game.host.programFolder.string() + "/";
    g.gTwipsX = platform::kTwipsPerPixel;
    g.gTwipsY = platform::kTwipsPerPixel;
    g.gStarted = 1;
    g.gLevel = level;
    g.gStage = stage;
    frmInv& field = game.app.load<frmInv>(game);
    field.show();
    for (platform::Timer& march : field.tmrInv) {
        march.setEnabled(false);
    }
    field.HideField();
}
