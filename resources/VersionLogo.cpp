// The version dialog's logo: the game's name in rainbow pixel letters between two invaders.
#include "resources/Drawing.h"
#include "resources/InvaderArt.h"
#include "resources/Lettering.h"
#include "resources/Sprites.h"

#include <array>

namespace resources {

namespace {

constexpr int kWidth = 270;
constexpr int kHeight = 32;
constexpr int kInvaderTop = 8;
constexpr int kInvaderMargin = 4;
constexpr int kLettersTop = 3;

constexpr std::array<platform::Color, 6> kRainbow{
    platform::rgb(255, 60, 60), platform::rgb(255, 150, 0),  platform::rgb(240, 200, 0),
    platform::rgb(40, 190, 60), platform::rgb(30, 140, 255), platform::rgb(170, 80, 255)};

platform::Picture paintLogo() {
    platform::Picture logo(kWidth, kHeight);
    const PixelRows invader = invaderGrid(InvaderShape::Small);
    const int invaderWidth = static_cast<int>(invader.front().size());
    stampSmallInvader(logo, kInvaderMargin, kInvaderTop, platform::rgb(0, 200, 255));
    stampSmallInvader(logo, kWidth - kInvaderMargin - invaderWidth, kInvaderTop,
                      platform::rgb(0, 210, 0));

    // The dialog is white, so the letters get a dark outline and a soft grey shadow.
    const LetteringStyle style{.scale = 2,
                               .gap = 10,
                               .outline = 1,
                               .shadowOffset = 2,
                               .bounce = 2,
                               .outlineColor = platform::rgb(30, 20, 70),
                               .shadowColor = platform::rgb(175, 175, 190),
                               .letterColors = kRainbow};
    drawGameName(logo, (kWidth - gameNameWidth(style)) / 2, kLettersTop, style);
    return logo;
}

} // namespace

PictureRef versionLogo() {
    static const PictureRef picture = share(paintLogo());
    return picture;
}

} // namespace resources
