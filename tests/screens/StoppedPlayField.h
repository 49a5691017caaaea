// The play field as a result screen finds it when it opens over the field.
#pragma once

#include "game/Game.h"

#include <cstdint>

// Starts a game in the level and stage, then loads and shows the play field and leaves it as
// the end of a game does before a result screen opens: its marches stopped and its controls
// hidden. Anything else the field reads on loading must be in the game's state beforehand.
void loadStoppedPlayField(Game& game, int16_t level, int16_t stage);
