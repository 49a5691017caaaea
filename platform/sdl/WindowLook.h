// What a form's window looks like on screen: everything the back end copies into an SDL window.
#pragma once

#include "platform/InputEvent.h"
#include "platform/Picture.h"
#include "platform/Units.h"

#include <optional>
#include <string>

namespace platform {

class Form;

struct WindowLook {
    // The inner area's place and size on screen; the window manager adds the frame around it.
    Rect inner;
    std::string title;
    // A title bar with the caption; a close button on it, when the window may be closed.
    bool bordered = true;
    bool closable = false;
    bool inTaskbar = true;
    PictureRef icon;
    // The window a modal form stays above.
    std::optional<FormId> owner;

    friend bool operator==(const WindowLook&, const WindowLook&) = default;
};

WindowLook windowLookOf(const Form& form);

} // namespace platform
