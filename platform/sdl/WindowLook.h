// What a form's window looks like on screen: everything the back end copies into an SDL window.
#pragma once

#include "platform/Picture.h"
#include "platform/Units.h"

#include <string>

namespace platform {

class Form;

struct WindowLook {
    // The inner area's place and size on screen; the window manager adds the frame around it.
    Rect inner;
    std::string title;
    bool bordered = true;
    bool inTaskbar = true;
    PictureRef icon;

    friend bool operator==(const WindowLook&, const WindowLook&) = default;
};

WindowLook windowLookOf(const Form& form);

} // namespace platform
