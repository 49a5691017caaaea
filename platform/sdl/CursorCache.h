// Colour mouse cursors made from buttons' own mouse pointers, each made once and kept.
#pragma once

#include "platform/Button.h"
#include "platform/sdl/SdlHandles.h"

#include <vector>

namespace platform {

class CursorCache {
public:
    // The cursor that shows the pointer's picture with its hot spot; nullptr when SDL cannot
    // make one (the caller then keeps the normal arrow).
    SDL_Cursor* cursorFor(const MousePointer& pointer);

private:
    struct Entry {
        // Held so that the picture's address stays its own while the cursor is cached.
        PictureRef picture;
        int hotX = 0;
        int hotY = 0;
        CursorHandle cursor;
    };
    std::vector<Entry> entries_;
};

} // namespace platform
