// The one-time start-up of a run: program folder, invader pictures, best score and holder.
#pragma once

struct Game;

void InitGame(Game& game);
