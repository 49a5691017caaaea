// The check every button that ends a game or the program makes: has the score beaten the best?
#pragma once

namespace platform {
class Form;
}
struct Game;

// When gScore is above gHiScore (an equal score is no record): loads the name entry, whose load
// takes the score over as the best score and puts gScore back to 300, unloads the asking
// screen, shows the name entry modally and returns true once it has closed. Otherwise does
// nothing and returns false, and the asking button goes its own way.
bool RecordCheck(Game& game, platform::Form& asking);
