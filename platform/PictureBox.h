// A picture box: a control that is itself a drawing area holding further controls.
#pragma once

#include "platform/Control.h"
#include "platform/Surface.h"

namespace platform {

class PictureBox : public Control, public Surface {
public:
    // Picture boxes have a sunken border 2 pixels wide unless told otherwise: 1 is a flat black
    // line, 0 no border at all.
    PictureBox(Surface& container, Twips design, int border = 2);

    int borderWidth() const { return border_; }

    Form& owningForm() override { return form(); }
    int clientWidth() const override;
    int clientHeight() const override;

    bool isWindowed() const override { return true; }
    bool canTakeFocus() const override { return shownOnScreen(); }
    void render(Canvas& target, int originX, int originY) const override;

private:
    int border_;
};

} // namespace platform
