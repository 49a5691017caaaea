// The start of every run: the title screen first, then whatever the child chooses.
#include "game/Game.h"

#include "title/frmInvStart.h"

void runGame(Game& game) {
    frmInvStart& title = game.app.load<frmInvStart>(game);
    title.show();
    game.app.run();
}
