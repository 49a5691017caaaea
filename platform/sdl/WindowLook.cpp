// Reads a form's window properties into the shape an SDL window takes.
#include "platform/sdl/WindowLook.h"

#include "platform/Form.h"

namespace platform {

WindowLook windowLookOf(const Form& form) {
    const Rect outer = form.outerPixels();
    const FrameMetrics frame = form.frame();
    return WindowLook{
        Rect{outer.x + frame.left, outer.y + frame.top, form.clientWidth(), form.clientHeight()},
        form.caption(),
        form.hasTitleBar(),
        form.closable(),
        form.showInTaskbar(),
        form.icon(),
        form.owner()};
}

} // namespace platform
