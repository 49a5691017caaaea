// Draws an image control's picture.
#include "platform/Image.h"

#include "platform/draw/Canvas.h"

namespace platform {

Image::Image(Surface& container, Twips design, bool stretch)
    : Control(container, design), stretch_(stretch) {}

void Image::setPicture(PictureRef picture) {
    picture_ = std::move(picture);
    // Without stretching, the control's bounds take the picture's size. A null picture leaves the
    // bounds unchanged.
    if (picture_ && !stretch_) {
        Rect r = bounds();
        r.width = picture_->width();
        r.height = picture_->height();
        setBounds(r);
    }
    changed();
}

void Image::render(Canvas& target, int originX, int originY) const {
    if (!picture_) {
        return;
    }
    const Rect& r = bounds();
    // A stretched picture is scaled to the bounds. Otherwise it is drawn at its natural size,
    // which setPicture already gave the bounds.
    if (stretch_) {
        target.drawStretched(*picture_, originX + r.x, originY + r.y, r.width, r.height);
    } else {
        target.draw(*picture_, originX + r.x, originY + r.y);
    }
}

} // namespace platform
