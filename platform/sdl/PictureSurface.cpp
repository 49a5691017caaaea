// Copies our RGBA pictures into SDL's memory, byte for byte.
#include "platform/sdl/PictureSurface.h"

namespace platform {

// Rows start pitch bytes apart, which can be more than width times four, and each pixel's four
// bytes go in r, g, b, a order, the byte order of SDL_PIXELFORMAT_RGBA32.
void copyPixels(const Picture& picture, Uint8* target, int pitch) {
    for (int y = 0; y < picture.height(); ++y) {
        Uint8* row = target + static_cast<ptrdiff_t>(y) * pitch;
        for (int x = 0; x < picture.width(); ++x) {
            const Color c = picture.at(x, y);
            Uint8* pixel = row + static_cast<ptrdiff_t>(x) * 4;
            pixel[0] = c.r;
            pixel[1] = c.g;
            pixel[2] = c.b;
            pixel[3] = c.a;
        }
    }
}

SurfaceHandle surfaceOf(const Picture& picture) {
    SurfaceHandle surface(SDL_CreateRGBSurfaceWithFormat(0, picture.width(), picture.height(), 32,
                                                         SDL_PIXELFORMAT_RGBA32));
    if (!surface) {
        return nullptr;
    }
    // The surface is locked around the copy so that its pixels pointer may be written.
    SDL_LockSurface(surface.get());
    copyPixels(picture, static_cast<Uint8*>(surface->pixels), surface->pitch);
    SDL_UnlockSurface(surface.get());
    return surface;
}

} // namespace platform
