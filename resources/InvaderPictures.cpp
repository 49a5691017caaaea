// The invader pictures in their four colours, the band icons and the how-to-play invader.
#include "resources/Drawing.h"
#include "resources/InvaderArt.h"
#include "resources/Sprites.h"

#include <array>
#include <stdexcept>

namespace resources {

namespace {

// Frame indexes kFrameShapes: 0 ArmsDown, 1 ArmsUp, 2 Burst.
constexpr int kFrameCount = 3;
constexpr int kColourCount = 4;

// The colours are also the four height bands of the play field, so they are exact.
constexpr std::array<platform::Color, kColourCount> kInvaderColours{
    platform::rgb(255, 0, 0), platform::rgb(255, 255, 0), platform::rgb(0, 255, 0),
    platform::rgb(0, 255, 255)};

constexpr std::array<InvaderShape, kFrameCount> kFrameShapes{
    InvaderShape::ArmsDown, InvaderShape::ArmsUp, InvaderShape::Burst};

// Shared by invaderPicture and bandIconPicture, so every table lookup stays inside 0 to
// kColourCount - 1.
void checkColour(int colour) {
    if (colour < 0 || colour >= kColourCount) {
        throw std::out_of_range("invader colour must be 0 to 3");
    }
}

// Builds the picture from the shape's grid with a palette made of the body and background colours,
// then wraps it with share into the PictureRef that callers receive.
PictureRef paint(InvaderShape shape, platform::Color body, platform::Color background) {
    return share(pictureFromGrid(invaderGrid(shape), invaderPalette(body, background)));
}

using InvaderTable = std::array<std::array<PictureRef, kColourCount>, kFrameCount>;

// Paints all 3 × 4 = 12 combinations in one pass, indexed as table[frame][colour], each on a
// transparent background.
InvaderTable paintAllInvaders() {
    InvaderTable table;
    for (int frame = 0; frame < kFrameCount; ++frame) {
        for (int colour = 0; colour < kColourCount; ++colour) {
            table[frame][colour] =
                paint(kFrameShapes[frame], kInvaderColours[colour], platform::kTransparent);
        }
    }
    return table;
}

// Unlike the invaders, the band icons use the Small shape on opaque black.
std::array<PictureRef, kColourCount> paintBandIcons() {
    std::array<PictureRef, kColourCount> icons;
    for (int colour = 0; colour < kColourCount; ++colour) {
        icons[colour] = paint(InvaderShape::Small, kInvaderColours[colour], platform::rgb(0, 0, 0));
    }
    return icons;
}

} // namespace

// Both indices are checked before the static table is touched, so a bad frame or colour throws
// std::out_of_range without painting anything; the first valid call paints all twelve pictures.
PictureRef invaderPicture(int frame, int colour) {
    if (frame < 0 || frame >= kFrameCount) {
        throw std::out_of_range("invader frame must be 0 to 2");
    }
    checkColour(colour);
    static const InvaderTable table = paintAllInvaders();
    return table[frame][colour];
}

// Uses colour 0, red, with the Waving shape, and is painted once on first call.
PictureRef howToPlayInvader() {
    static const PictureRef picture =
        paint(InvaderShape::Waving, kInvaderColours[0], platform::kTransparent);
    return picture;
}

PictureRef bandIconPicture(int colour) {
    checkColour(colour);
    static const std::array<PictureRef, kColourCount> icons = paintBandIcons();
    return icons[colour];
}

} // namespace resources
