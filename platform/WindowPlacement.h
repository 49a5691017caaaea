// Sizes a window and centres it on the screen.
#pragma once

namespace platform {

class Form;

// Gives the form its outer size in twips and centres it on the screen. The room left over is
// halved exactly, without rounding, so the form may stand on half a twip.
void sizeAndCentreOnScreen(Form& form, double widthTwips, double heightTwips);

} // namespace platform
