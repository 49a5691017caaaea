// Where the help and version dialogs stand: their size and their place centred on the screen.
#pragma once

#include <cstdint>

namespace platform {
class Form;
}

// The near edge of a dialog centred in a space: the room left over is rounded to whole twips
// and halved with the remainder dropped, so an odd 101 twips leaves the dialog 50 twips in.
int32_t dialogEdgeTwips(double spaceTwips, double dialogTwips);

// Gives a dialog its design size of 342 × 227 pixels and centres it on the screen.
void placeDialog(platform::Form& dialog, float twipsX, float twipsY);
