// Gives a test's game the invader pictures without going through the title screen.
#pragma once

#include "state/GameState.h"

// Fills gInvPic with every walking frame and the burst in every band colour, as the title's
// first load leaves it.
void giveInvaderPictures(GameState& state);
