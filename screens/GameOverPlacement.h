// Where the two result screens stand: over the play field, the size of its picture area.
#pragma once

namespace platform {
class Form;
}

// Gives the screen (the game-over or the all-clear screen) the play field's picture-area size,
// 2 twips narrower, and centres it over the play-field window. The play field must be loaded;
// it is read also while its picture area is hidden. Throws std::logic_error when it is not.
void placeOverPlayField(platform::Form& screen, float twipsX, float twipsY);
