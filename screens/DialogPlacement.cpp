// Sizes and centres the help and version dialogs.
#include "screens/DialogPlacement.h"

#include "platform/App.h"
#include "platform/Form.h"
#include "platform/Units.h"
#include "state/Numbers.h"

namespace {

constexpr int kDialogWidthPixels = 342;
constexpr int kDialogHeightPixels = 227;

} // namespace

int32_t dialogEdgeTwips(double spaceTwips, double dialogTwips) {
    return wholeDivide(spaceTwips - dialogTwips, 2);
}

void placeDialog(platform::Form& dialog, float twipsX, float twipsY) {
    // The size must be set before the centring below, because the centring reads the width and
    // height back.
    dialog.setWidth(kDialogWidthPixels * twipsX);
    dialog.setHeight(kDialogHeightPixels * twipsY);
    const platform::ScreenSize screen = dialog.app().screen();
    // The screen size is turned into twips with the fixed twips-per-pixel constant, while the
    // dialog's size uses the caller's twipsX and twipsY.
    dialog.setLeft(dialogEdgeTwips(screen.width * platform::kTwipsPerPixel, dialog.width()));
    dialog.setTop(dialogEdgeTwips(screen.height * platform::kTwipsPerPixel, dialog.height()));
}
