// Small drawing helpers for the pictures that are painted by code rather than drawn as grids.
#pragma once

#include "platform/Picture.h"

namespace resources {

// The colour a fraction `amount` (0 to 1) of the way from `from` to `to`.
platform::Color mix(platform::Color from, platform::Color to, double amount);

// Fills a rectangle, clipped to the picture.
void fillRect(platform::Picture& target, int left, int top, int width, int height,
              platform::Color color);

// Copies the opaque pixels of `source` onto `target` with its top-left corner at (left, top).
void drawPicture(platform::Picture& target, const platform::Picture& source, int left, int top);

// Hands a finished picture over to be shared by the controls that show it.
platform::PictureRef share(platform::Picture picture);

// The picture flipped left to right.
platform::Picture mirrored(const platform::Picture& source);

} // namespace resources
