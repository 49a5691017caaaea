// Opens the name entry for a new best score, in place of the screen that asked.
#include "screens/RecordCheck.h"

#include "game/Game.h"
#include "screens/frmHighScore.h"

bool RecordCheck(Game& game, platform::Form& asking) {
    if (game.state.gScore <= game.state.gHiScore) {
        return false;
    }
    // The name entry loads first, so the new best score is taken over before the asking
    // screen's own unload runs.
    frmHighScore& nameEntry = game.app.load<frmHighScore>(game);
    asking.unload();
    nameEntry.showModal();
    return true;
}
