// The play area's background: a starry night sky above the ruler's glossy yellow body.
#include "resources/Drawing.h"
#include "resources/RulerBody.h"
#include "resources/Sprites.h"
#include "resources/StarrySky.h"

namespace resources {

namespace {

constexpr int kWidth = 640;
constexpr int kHeight = 412;
constexpr int kRulerTop = 312;

// Dark enough that the white beam, the labels and every invader colour stand out.
constexpr SkyLook kSky{.zenith = platform::rgb(0, 0, 14),
                       .horizon = platform::rgb(10, 12, 46),
                       .starCount = 170,
                       .seed = 20240312};

platform::Picture paintBackground() {
    platform::Picture picture(kWidth, kHeight);
    drawStarrySky(picture, kRulerTop, kSky);
    paintRulerBody(picture, kRulerTop);
    return picture;
}

} // namespace

PictureRef playFieldBackground() {
    static const PictureRef picture = share(paintBackground());
    return picture;
}

} // namespace resources
