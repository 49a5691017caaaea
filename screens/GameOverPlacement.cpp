// Sizes and centres a result screen over the play-field window.
#include "screens/GameOverPlacement.h"

#include "platform/App.h"
#include "platform/Form.h"
#include "playfield/frmInv.h"

#include <stdexcept>

void placeOverPlayField(platform::Form& screen, float twipsX, float twipsY) {
    const frmInv* field = screen.app().find<frmInv>();
    if (field == nullptr) {
        throw std::logic_error(screen.name() + " opens only over the play field");
    }
    // The picture area's outer size in pixels, as the play field's pixel scale measures it.
    const platform::Rect& area = field->picMain.bounds();
    screen.setWidth(area.width * twipsX - 2);
    screen.setHeight(area.height * twipsY);
    screen.setLeft(field->left() + (field->width() - screen.width()) / 2);
    screen.setTop(field->top() + (field->height() - screen.height()) / 2);
}
