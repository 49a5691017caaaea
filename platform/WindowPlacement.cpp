// Sizes a window and centres it on the screen.
#include "platform/WindowPlacement.h"

#include "platform/App.h"
#include "platform/Form.h"
#include "platform/Units.h"

namespace platform {

void sizeAndCentreOnScreen(Form& form, double widthTwips, double heightTwips) {
    form.setWidth(widthTwips);
    form.setHeight(heightTwips);
    const ScreenSize screen = form.app().screen();
    form.setLeft((screen.width * kTwipsPerPixel - form.width()) / 2);
    form.setTop((screen.height * kTwipsPerPixel - form.height()) / 2);
}

} // namespace platform
