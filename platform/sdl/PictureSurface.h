// Our pictures as SDL surfaces, for window icons and mouse pointers.
#pragma once

#include "platform/Picture.h"
#include "platform/sdl/SdlHandles.h"

namespace platform {

// An RGBA copy of the picture; nullptr when SDL cannot make the surface.
SurfaceHandle surfaceOf(const Picture& picture);

// Writes the picture's pixels into RGBA memory laid out in rows of pitch bytes.
void copyPixels(const Picture& picture, Uint8* target, int pitch);

} // namespace platform
