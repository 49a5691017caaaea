// An image control: shows a picture at its own size, or stretched over the control.
#pragma once

#include "platform/Control.h"
#include "platform/Picture.h"

namespace platform {

class Image : public Control {
public:
    Image(Surface& container, Twips design, bool stretch = false);

    const PictureRef& picture() const { return picture_; }
    // Without stretching the control takes the picture's size, as the picture is shown whole.
    void setPicture(PictureRef picture);

    void render(Canvas& target, int originX, int originY) const override;

private:
    PictureRef picture_;
    bool stretch_;
};

} // namespace platform
