// The title screen's picture: the game's name over a starry sky, invaders and a ruler.
#include "resources/Drawing.h"
#include "resources/InvaderArt.h"
#include "resources/Lettering.h"
#include "resources/PixelFont.h"
#include "resources/RulerBody.h"
#include "resources/Sprites.h"
#include "resources/StarrySky.h"

#include <array>
#include <cmath>
#include <string>

namespace resources {

namespace {

constexpr int kWidth = 449;
constexpr int kHeight = 240;
constexpr int kRulerTop = 200;

// The title's two animated invaders appear at (396, 6) and (5, 74); nothing but sky is drawn
// there, so they never stand on top of the name or the moon.
constexpr SkyLook kSky{.zenith = platform::rgb(12, 22, 96),
                       .horizon = platform::rgb(120, 60, 175),
                       .starCount = 150,
                       .seed = 1103};

constexpr std::array<platform::Color, 6> kRainbow{
    platform::rgb(255, 70, 70), platform::rgb(255, 160, 20), platform::rgb(255, 225, 0),
    platform::rgb(60, 215, 80), platform::rgb(40, 175, 255), platform::rgb(195, 110, 255)};

constexpr platform::Color kBlack = platform::rgb(0, 0, 0);

void drawMoon(platform::Picture& picture) {
    constexpr double kCentreX = 228.0;
    constexpr double kCentreY = 26.0;
    constexpr double kRadius = 15.0;
    constexpr double kGlow = 5.0;
    const platform::Color moon = platform::rgb(255, 244, 170);
    const platform::Color crater = platform::rgb(236, 214, 120);
    for (int y = 0; y < kRulerTop; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            const double distance = std::hypot(x + 0.5 - kCentreX, y + 0.5 - kCentreY);
            if (distance <= kRadius) {
                const bool inCrater = std::hypot(x - kCentreX + 5, y - kCentreY - 4) < 3.5 ||
                                      std::hypot(x - kCentreX - 6, y - kCentreY + 5) < 2.5;
                picture.set(x, y, inCrater ? crater : moon);
            } else if (distance <= kRadius + kGlow) {
                const double fade = (distance - kRadius) / kGlow;
                picture.set(x, y, mix(picture.at(x, y), moon, 0.35 * (1.0 - fade)));
            }
        }
    }
}

void drawNumber(platform::Picture& picture, int number, int centreX, int top) {
    constexpr int kScale = 2;
    const std::array<PaletteEntry, 2> palette{{{'.', platform::kTransparent}, {'#', kBlack}}};
    const std::string digits = std::to_string(number);
    const int width = static_cast<int>(digits.size()) * (kDigitWidth + 1) * kScale - kScale;
    int left = centreX - width / 2;
    for (const char digit : digits) {
        stampGrid(picture, digitGlyph(digit - '0'), palette, left, top, kScale);
        left += (kDigitWidth + 1) * kScale;
    }
}

// A ruler like the play field's: glossy yellow, a red start line, millimetre ticks every
// 4 pixels and the centimetres numbered.
void drawRuler(platform::Picture& picture) {
    constexpr int kZeroX = 16;
    constexpr int kPixelsPerMillimetre = 4;
    paintRulerBody(picture, kRulerTop);
    fillRect(picture, 0, kRulerTop, kWidth, 1, platform::rgb(150, 120, 0));
    fillRect(picture, kZeroX - 4, kRulerTop + 1, 3, kHeight - kRulerTop - 1,
             platform::rgb(255, 0, 0));
    for (int millimetre = 0; kZeroX + millimetre * kPixelsPerMillimetre < kWidth; ++millimetre) {
        const int x = kZeroX + millimetre * kPixelsPerMillimetre;
        const bool wholeCentimetre = millimetre % 10 == 0;
        const int length = wholeCentimetre ? 12 : (millimetre % 5 == 0 ? 8 : 5);
        fillRect(picture, x, kRulerTop + 1, 1, length, kBlack);
        if (wholeCentimetre) {
            drawNumber(picture, millimetre / 10, x, kRulerTop + 16);
        }
    }
}

platform::Picture paintTitle() {
    platform::Picture picture(kWidth, kHeight);
    drawStarrySky(picture, kRulerTop, kSky);
    drawMoon(picture);
    // The UFO flies high on the right, clear of the cyan invader's spot.
    drawPicture(picture, *ufoPicture(), 300, 10);

    const LetteringStyle style{.scale = 4,
                               .gap = 10,
                               .outline = 3,
                               .shadowOffset = 4,
                               .bounce = 6,
                               .outlineColor = platform::rgb(255, 255, 255),
                               .shadowColor = platform::rgb(30, 10, 70),
                               .letterColors = kRainbow};
    drawGameName(picture, (kWidth - gameNameWidth(style)) / 2, 58, style);

    // A row of invaders in the four band colours marches under the name, bobbing like its letters.
    const std::array<platform::Color, 4> marchers{
        platform::rgb(255, 0, 0), platform::rgb(255, 255, 0), platform::rgb(0, 255, 0),
        platform::rgb(0, 255, 255)};
    for (size_t i = 0; i < marchers.size(); ++i) {
        const int left = 130 + static_cast<int>(i) * 50;
        stampSmallInvader(picture, left, 136 + (i % 2 == 1 ? 6 : 0), marchers[i]);
    }

    drawRuler(picture);
    // The gun stands on the ruler: the bottom row of its tracks is its picture's row 30.
    drawPicture(picture, *gunPicture(), 60, kRulerTop - 31);
    return picture;
}

} // namespace

PictureRef titlePicture() {
    static const PictureRef picture = share(paintTitle());
    return picture;
}

} // namespace resources
