// The game's own pictures. Each is built once on first use and shared from then on.
#pragma once

#include "platform/Picture.h"

namespace resources {

using platform::PictureRef;

// Invaders, 32 × 32 on a transparent background. Frames 0 and 1 are the two walking poses,
// frame 2 the burst; colours 0 red, 1 yellow, 2 green, 3 cyan. Throws std::out_of_range for
// any other frame or colour.
PictureRef invaderPicture(int frame, int colour);

// The red invader waving hello that the how-to-play screen shows before it starts walking.
PictureRef howToPlayInvader();

// A 22 × 16 invader of that colour (0 to 3) on black, for the points table of the briefing.
PictureRef bandIconPicture(int colour);

// The play field's sprites, 32 × 32 each. The gun's muzzle is its top centre (x 15 and 16).
PictureRef gunPicture();
PictureRef ufoPicture();
PictureRef arrowRightPicture();
PictureRef arrowLeftPicture();

// The blue arrow mouse pointer of the level buttons, 32 × 32, and the pixel of its tip.
PictureRef levelCursorPicture();
constexpr int kLevelCursorHotX = 0;
constexpr int kLevelCursorHotY = 0;

// Icons, 32 × 32 each: the window icon, the help and version dialogs' icons and the two icons
// of the name entry (0 a trophy, 1 a star; other values throw std::out_of_range).
PictureRef programIcon();
PictureRef helpIcon();
PictureRef versionIcon();
PictureRef nameEntryIcon(int which);

// The game's name in pixel letters for the version dialog, 270 × 32.
PictureRef versionLogo();

// The title screen's picture, 449 × 240.
PictureRef titlePicture();

// The play area behind the ruler and the invaders, 640 × 412: night sky above row 312, the
// ruler's glossy yellow body from there down.
PictureRef playFieldBackground();

} // namespace resources
