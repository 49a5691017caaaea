// Draws a shape control.
#include "platform/Shape.h"

#include "platform/draw/Canvas.h"

namespace platform {

Shape::Shape(Surface& container, Twips design, Color fill)
    : Control(container, design), fill_(fill) {}

void Shape::render(Canvas& target, int originX, int originY) const {
    const Rect& r = bounds();
    // Passing fill_ as both border and fill makes the outline match the inside; the box stops just
    // before the far corner, so it covers exactly r.width by r.height pixels.
    target.box(originX + r.x, originY + r.y, originX + r.x + r.width, originY + r.y + r.height,
               fill_, fill_);
}

} // namespace platform
