// Copies the game's invader pictures into the shared state for screens that open on their own.
#include "tests/support/InvaderPictures.h"

#include "resources/Sprites.h"

void giveInvaderPictures(GameState& state) {
    for (int frame = 0; frame < 3; ++frame) {
        for (int colour = 0; colour < 4; ++colour) {
            state.gInvPic[static_cast<size_t>(frame)][static_cast<size_t>(colour)] =
                resources::invaderPicture(frame, colour);
        }
    }
}
