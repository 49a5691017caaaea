// Makes a colour cursor the first time a mouse pointer is shown and hands out the same one after.
#include "platform/sdl/CursorCache.h"

#include "platform/sdl/PictureSurface.h"

#include <algorithm>

namespace platform {

SDL_Cursor* CursorCache::cursorFor(const MousePointer& pointer) {
    if (!pointer.picture) {
        return nullptr;
    }
    auto cached = std::find_if(entries_.begin(), entries_.end(), [&pointer](const Entry& entry) {
        return entry.picture == pointer.picture && entry.hotX == pointer.hotX &&
               entry.hotY == pointer.hotY;
    });
    if (cached != entries_.end()) {
        return cached->cursor.get();
    }
    SurfaceHandle surface = surfaceOf(*pointer.picture);
    if (!surface) {
        return nullptr;
    }
    CursorHandle cursor(SDL_CreateColorCursor(surface.get(), pointer.hotX, pointer.hotY));
    if (!cursor) {
        return nullptr;
    }
    entries_.push_back(Entry{pointer.picture, pointer.hotX, pointer.hotY, std::move(cursor)});
    return entries_.back().cursor.get();
}

} // namespace platform
