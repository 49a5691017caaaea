// The play field's sprites: the gun, the UFO and the two direction arrows.
#include "resources/Drawing.h"
#include "resources/PixelGrid.h"
#include "resources/Sprites.h"

#include <array>

namespace resources {

namespace {

// One string per pixel row keeps every picture visible in the source.
// clang-format off
constexpr std::array<std::string_view, 32> kGun{
    "...............kk...............",
    "..............krrk..............",
    ".............krrrrk.............",
    ".............krrrrk.............",
    ".............kgllgk.............",
    ".............kgllgk.............",
    ".............kgllgk.............",
    ".............kgllgk.............",
    ".............kgllgk.............",
    ".............kgllgk.............",
    ".............kgllgk.............",
    ".............kgllgk.............",
    ".............kgllgk.............",
    ".............kgllgk.............",
    "...........kkkgllgkkk...........",
    ".........kkbbkgllgkbbkk.........",
    ".......kkbbbbbkkkkbbbbbkk.......",
    "......kbbllbbbbbbbbbbllbbk......",
    ".....kbbllbbbbbbbbbbbbllbbk.....",
    ".....kblbbbbkbbbbbbkbbbblbk.....",
    "....kbblbbbkbkbbbbkbkbbblbbk....",
    "....kbbbbppbbbbbbbbbbppbbbbk....",
    "....kbbbbbbbbbkbbkbbbbbbbbbk....",
    "....kbbbbbbbbbbkkbbbbbbbbbbk....",
    "....kbbbbbbbbbbbbbbbbbbbbbbk....",
    "...kkkkkkkkkkkkkkkkkkkkkkkkkk...",
    "..kddddddddddddddddddddddddddk..",
    ".kdGGdGGdGGdGGdGGdGGdGGdGGdGGdk.",
    ".kdGGdGGdGGdGGdGGdGGdGGdGGdGGdk.",
    "..kddddddddddddddddddddddddddk..",
    "...kkkkkkkkkkkkkkkkkkkkkkkkkk...",
    "................................",
};

// The saucer fills only rows 8 to 20 of the 32 and spans the full width in rows 15 to 17. Its
// letters are read with kUfoPalette, so 'r' and 'G' here do not take the gun's colours.
constexpr std::array<std::string_view, 32> kUfo{
    "................................",
    "................................",
    "................................",
    "................................",
    "................................",
    "................................",
    "................................",
    "................................",
    "..........kkkkkkkkkkkk..........",
    "........kkcccccccccccckk........",
    ".......kcwwccccccccccwwck.......",
    "......kcwccccccccccccccwck......",
    "......kcccccccccccccccccck......",
    "...kkkkkkkkkkkkkkkkkkkkkkkkkk...",
    ".kksssssssssssssssssssssssssskk.",
    "kswwsssssssssssssssssssssssswwsk",
    "ksssyyssrrssyyssssyyssrrssyysssk",
    "kSSSyySSrrSSyySSSSyySSrrSSyySSSk",
    ".kkSSSSSSSSSSSSSSSSSSSSSSSSSSkk.",
    "...kkkkGGGGGGGGGGGGGGGGGGkkkk...",
    "......kkkkkkkkkkkkkkkkkkkk......",
    "................................",
    "................................",
    "................................",
    "................................",
    "................................",
    "................................",
    "................................",
    "................................",
    "................................",
    "................................",
    "................................",
};

// Only the right-pointing arrow is drawn. Its shaft runs from column 1 in rows 12 to 19, and its
// tip reaches column 28 in rows 15 and 16. The rows above and below the middle mirror each other.
constexpr std::array<std::string_view, 32> kArrowRight{
    "................................",
    "................................",
    "...............m................",
    "...............mm...............",
    "...............mmm..............",
    "...............mmmm.............",
    "...............mmmmm............",
    "...............mmmmmm...........",
    "...............mmmmmmm..........",
    "...............mmmmmmmm.........",
    "...............mmmmmmmmm........",
    "...............mmmmmmmmmm.......",
    ".mmmmmmmmmmmmmmmmmmmmmmmmm......",
    ".mmmmmmmmmmmmmmmmmmmmmmmmmm.....",
    ".mmmmmmmmmmmmmmmmmmmmmmmmmmm....",
    ".mmmmmmmmmmmmmmmmmmmmmmmmmmmm...",
    ".mmmmmmmmmmmmmmmmmmmmmmmmmmmm...",
    ".mmmmmmmmmmmmmmmmmmmmmmmmmmm....",
    ".mmmmmmmmmmmmmmmmmmmmmmmmmm.....",
    ".mmmmmmmmmmmmmmmmmmmmmmmmm......",
    "...............mmmmmmmmmm.......",
    "...............mmmmmmmmm........",
    "...............mmmmmmmm.........",
    "...............mmmmmmm..........",
    "...............mmmmmm...........",
    "...............mmmmm............",
    "...............mmmm.............",
    "...............mmm..............",
    "...............mm...............",
    "...............m................",
    "................................",
    "................................",
};
// clang-format on

constexpr PaletteEntry kOutline{'k', platform::rgb(0, 0, 0)};
// Every palette in this file lists '.' first and maps it to kTransparent, so the empty cells of
// each grid get no colour of their own.
constexpr PaletteEntry kClear{'.', platform::kTransparent};

// Nine letters appear in kGun, and each has its entry here.
constexpr std::array<PaletteEntry, 9> kGunPalette{{
    kClear,
    kOutline,
    {'r', platform::rgb(235, 40, 40)},   // muzzle
    {'g', platform::rgb(165, 170, 185)}, // barrel
    {'l', platform::rgb(130, 195, 255)}, // shine on the barrel and the dome
    {'b', platform::rgb(30, 110, 255)},  // dome
    {'p', platform::rgb(255, 150, 190)}, // cheeks
    {'d', platform::rgb(50, 50, 60)},    // track
    {'G', platform::rgb(115, 115, 130)}, // wheels
}};

// Covers all nine letters of kUfo, including the two lamp colours 'y' and 'r'.
constexpr std::array<PaletteEntry, 9> kUfoPalette{{
    kClear,
    kOutline,
    {'c', platform::rgb(150, 230, 255)}, // glass dome
    {'w', platform::rgb(255, 255, 255)}, // glints
    {'s', platform::rgb(205, 205, 220)}, // saucer
    {'S', platform::rgb(135, 135, 155)}, // saucer's shaded rim
    {'y', platform::rgb(255, 220, 0)},   // lamps
    {'r', platform::rgb(255, 50, 50)},   // lamps
    {'G', platform::rgb(90, 90, 105)},   // underside
}};

// The arrow uses a single colour, so two entries cover it. The left arrow gets the same colours
// because it is built by flipping the finished right picture.
constexpr std::array<PaletteEntry, 2> kArrowPalette{{kClear, {'m', platform::rgb(255, 0, 255)}}};

} // namespace

// The function-local static is built once, on the first call, and the language runs that start-up
// only once even with concurrent callers. Every later call hands back the same shared pointer, so
// all controls that show the gun share one picture.
PictureRef gunPicture() {
    static const PictureRef picture = share(pictureFromGrid(kGun, kGunPalette));
    return picture;
}

// Same build-once pattern as gunPicture: the UFO picture is made on first use and shared after
// that.
PictureRef ufoPicture() {
    static const PictureRef picture = share(pictureFromGrid(kUfo, kUfoPalette));
    return picture;
}

// Built on the first call. arrowLeftPicture reads it too, so asking for the left arrow first also
// builds this one.
PictureRef arrowRightPicture() {
    static const PictureRef picture = share(pictureFromGrid(kArrowRight, kArrowPalette));
    return picture;
}

// The left arrow is the right one flipped, so the two always match.
PictureRef arrowLeftPicture() {
    // mirrored returns a new picture and leaves the shared right arrow as it is. In the flipped
    // copy, the tip at column 28 ends up at column 3, and the shaft's start at column 1 moves to
    // column 30.
    static const PictureRef picture = share(mirrored(*arrowRightPicture()));
    return picture;
}

} // namespace resources
