// A picture box paints its own drawing area, clipped to itself, inside a thin border.
#include "platform/PictureBox.h"

#include "platform/Form.h"
#include "platform/draw/Canvas.h"

namespace platform {

PictureBox::PictureBox(Surface& container, Twips design, int border)
    : Control(container, design), border_(border) {}

int PictureBox::clientWidth() const {
    // The border is taken off both sides; a box smaller than twice its border has a client size of
    // 0.
    return std::max(bounds().width - 2 * borderWidth(), 0);
}

int PictureBox::clientHeight() const {
    return std::max(bounds().height - 2 * borderWidth(), 0);
}

void PictureBox::render(Canvas& target, int originX, int originY) const {
    const Rect& r = bounds();
    // Everything is painted into the box's own canvas, so children are clipped to the box. The
    // black fill also serves as the flat line of a 1-pixel border.
    Canvas own(r.width, r.height, rgb(0, 0, 0));
    if (border_ == 2) {
        const int right = r.width - 1;
        const int bottom = r.height - 1;
        // Order matters: white outer box, then grey top and left edges over it. Next comes the
        // light grey inner box, then black inner top and left edges, giving the sunken look.
        own.box(0, 0, r.width, r.height, rgb(255, 255, 255), std::nullopt);
        own.line(0, 0, right, 0, rgb(128, 128, 128));
        own.line(0, 0, 0, bottom, rgb(128, 128, 128));
        own.box(1, 1, r.width - 1, r.height - 1, rgb(192, 192, 192), std::nullopt);
        own.line(1, 1, right - 1, 1, rgb(0, 0, 0));
        own.line(1, 1, 1, bottom - 1, rgb(0, 0, 0));
    }
    // Children are drawn offset by the border width, matching boundsInForm and clientWidth.
    renderContents(own, borderWidth(), borderWidth());
    target.draw(own, originX + r.x, originY + r.y);
}

} // namespace platform
