// The icons of the windows and dialogs, and the level buttons' mouse pointer.
#include "resources/Drawing.h"
#include "resources/PixelGrid.h"
#include "resources/Sprites.h"

#include <array>
#include <stdexcept>

namespace resources {

namespace {

// One string per pixel row keeps every picture visible in the source.
// clang-format off
constexpr std::array<std::string_view, 32> kProgramIcon{
    "................................",
    "................................",
    "................................",
    "................................",
    "........#..............#........",
    ".........#............#.........",
    "..........############..........",
    "........################........",
    ".......##################.......",
    ".......###oo########oo###.......",
    ".......###oo########oo###.......",
    ".....#.###oo########oo###.#.....",
    ".....#.##################.#.....",
    ".....######################.....",
    ".......##################.......",
    "........################........",
    "........##...##..##...##........",
    ".......##....##..##....##.......",
    "................................",
    "kkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkk",
    "krkyykyykyykyykyykyykyykyykyykyk",
    "krkyykyykyykyykyykyykyykyykyykyk",
    "krkyykyykyykyykyykyykyykyykyykyk",
    "krkyyyyyyyyyyyyyykyyyyyyyyyyyyyk",
    "krkyyyyyyyyyyyyyykyyyyyyyyyyyyyk",
    "kryyyyyyyyyyyyyyyyyyyyyyyyyyyyyk",
    "kryyyyyyyyyyyyyyyyyyyyyyyyyyyyyk",
    "kryyyyyyyyyyyyyyyyyyyyyyyyyyyyyk",
    "kryyyyyyyyyyyyyyyyyyyyyyyyyyyyyk",
    "kryyyyyyyyyyyyyyyyyyyyyyyyyyyyyk",
    "kkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkk",
    "................................",
};

// A blue disc with a darker rim 'B' and a white question mark. Row 18 holds no white, which keeps
// the dot in rows 19 to 21 apart from the stem above it.
constexpr std::array<std::string_view, 32> kHelp{
    "................................",
    "................................",
    "...........BBBBBBBBBB...........",
    ".........BBBBbbbbbbBBBB.........",
    ".......BBBbbbbbbbbbbbbBBB.......",
    "......BBBbbbbbbbbbbbbbbBBB......",
    ".....BBbbbbbbbbbbbbbbbbbbBB.....",
    "....BBbbbbbbbbbbbbbbbbbbbbBB....",
    "....BBbbbbbbbbbbbbbbbbbbbbBB....",
    "...BBbbbbbbbbwwwwwwbbbbbbbbBB...",
    "...BbbbbbbbbwwwwwwwwbbbbbbbbB...",
    "..BBbbbbbbbwwwbbbbwwwbbbbbbbBB..",
    "..BBbbbbbbbwwwbbbbwwwbbbbbbbBB..",
    "..BbbbbbbbbbbbbbbwwwbbbbbbbbbB..",
    "..BbbbbbbbbbbbbbwwwbbbbbbbbbbB..",
    "..BbbbbbbbbbbbbwwwbbbbbbbbbbbB..",
    "..BbbbbbbbbbbbbwwwbbbbbbbbbbbB..",
    "..BbbbbbbbbbbbbwwwbbbbbbbbbbbB..",
    "..BbbbbbbbbbbbbbbbbbbbbbbbbbbB..",
    "..BBbbbbbbbbbbbwwwbbbbbbbbbbBB..",
    "..BBbbbbbbbbbbbwwwbbbbbbbbbbBB..",
    "...BbbbbbbbbbbbwwwbbbbbbbbbbB...",
    "...BBbbbbbbbbbbbbbbbbbbbbbbBB...",
    "....BBbbbbbbbbbbbbbbbbbbbbBB....",
    "....BBbbbbbbbbbbbbbbbbbbbbBB....",
    ".....BBbbbbbbbbbbbbbbbbbbBB.....",
    "......BBBbbbbbbbbbbbbbbBBB......",
    ".......BBBbbbbbbbbbbbbBBB.......",
    ".........BBBBbbbbbbBBBB.........",
    "...........BBBBBBBBBB...........",
    "................................",
    "................................",
};

// Uses the same disc outline as kHelp but with the letters 'e' and 'E', so kVersionPalette colours
// it green. The white mark is a dot in rows 9 and 10 over a stem in rows 12 to 19. Row 11 is left
// in the disc colour to separate the two.
constexpr std::array<std::string_view, 32> kVersion{
    "................................",
    "................................",
    "...........EEEEEEEEEE...........",
    ".........EEEEeeeeeeEEEE.........",
    ".......EEEeeeeeeeeeeeeEEE.......",
    "......EEEeeeeeeeeeeeeeeEEE......",
    ".....EEeeeeeeeeeeeeeeeeeeEE.....",
    "....EEeeeeeeeeeeeeeeeeeeeeEE....",
    "....EEeeeeeeeeeeeeeeeeeeeeEE....",
    "...EEeeeeeeeeewwwweeeeeeeeeEE...",
    "...EeeeeeeeeeewwwweeeeeeeeeeE...",
    "..EEeeeeeeeeeeeeeeeeeeeeeeeeEE..",
    "..EEeeeeeeeeeewwwweeeeeeeeeeEE..",
    "..EeeeeeeeeeeewwwweeeeeeeeeeeE..",
    "..EeeeeeeeeeeewwwweeeeeeeeeeeE..",
    "..EeeeeeeeeeeewwwweeeeeeeeeeeE..",
    "..EeeeeeeeeeeewwwweeeeeeeeeeeE..",
    "..EeeeeeeeeeeewwwweeeeeeeeeeeE..",
    "..EeeeeeeeeeeewwwweeeeeeeeeeeE..",
    "..EEeeeeeeeeeewwwweeeeeeeeeeEE..",
    "..EEeeeeeeeeeeeeeeeeeeeeeeeeEE..",
    "...EeeeeeeeeeeeeeeeeeeeeeeeeE...",
    "...EEeeeeeeeeeeeeeeeeeeeeeeEE...",
    "....EEeeeeeeeeeeeeeeeeeeeeEE....",
    "....EEeeeeeeeeeeeeeeeeeeeeEE....",
    ".....EEeeeeeeeeeeeeeeeeeeEE.....",
    "......EEEeeeeeeeeeeeeeeEEE......",
    ".......EEEeeeeeeeeeeeeEEE.......",
    ".........EEEEeeeeeeEEEE.........",
    "...........EEEEEEEEEE...........",
    "................................",
    "................................",
};

// A gold cup with handles and a stand. 'y' is the body, 'Y' the shaded right-hand side, 'w' a
// highlight down the left and 'n' the stand. The cells inside each handle are '.', so the
// background shows through them.
constexpr std::array<std::string_view, 32> kTrophy{
    "................................",
    "................................",
    "................................",
    "....kkkkkkkkkkkkkkkkkkkkkkkk....",
    "....kyyyyyyyyyyyyyyyyyyyyyyk....",
    ".kkkkywwyyyyyyyyyyyyyyyyYyykkkk.",
    ".kyykywyyyyyyyyyyyyyyyyyYyykyyk.",
    ".kykkywyyyyyyyyyyyyyyyyyYyykkyk.",
    ".kyk.kwyyyyyyyyyyyyyyyyyYyyk.yk.",
    ".kyk.kyyyyyyyyyyyyyyyyyyYyyk.yk.",
    ".kyk.kyyyyyyyyyyyyyyyyyYYyyk.yk.",
    ".kykk.kyyyyyyyyyyyyyyyyYyyk.kyk.",
    "..kyykkyyyyyyyyyyyyyyyyYyykkyyk.",
    "...kkykkyyyyyyyyyyyyyyYyykkyk...",
    ".....kkkkyyyyyyyyyyyyYYyykkk....",
    "........kkyyyyyyyyyyYyykk.......",
    "..........kkyyyyyyYYykk.........",
    "............kkyyyyykk...........",
    "..............kyyyk.............",
    "..............kyyyk.............",
    "..............kyyyk.............",
    ".............kyyyyyk............",
    "...........kkyyyyyyykk..........",
    "..........kyyyyyyyyyyyk.........",
    ".........kkkkkkkkkkkkkkk........",
    ".........knnnnnnnnnnnnnk........",
    ".........knnnnnnnnnnnnnk........",
    ".........knnnnnnnnnnnnnk........",
    ".........kkkkkkkkkkkkkkk........",
    "................................",
    "................................",
    "................................",
};

// Drawn in two golds only: 'Y' for the edges and 'y' for the fill. The star's two feet leave an
// open gap of '.' cells between them in rows 24 to 28.
constexpr std::array<std::string_view, 32> kStar{
    "................................",
    "...............Y................",
    "...............Y................",
    "...............Y................",
    "..............YYY...............",
    "..............YyY...............",
    ".............YYyYY..............",
    ".............YyyyY..............",
    ".............YyyyY..............",
    "............YYyyyYY.............",
    "............YyyyyyY.............",
    "........YYYYYyyyyyYYYYY.........",
    ".YYYYYYYYyyyyyyyyyyyyyYYYYYYYY..",
    "...YYyyyyyyyyyyyyyyyyyyyyyYY....",
    "....YYyyyyyyyyyyyyyyyyyyyYY.....",
    ".....YYyyyyyyyyyyyyyyyyyYY......",
    "......YYyyyyyyyyyyyyyyyYY.......",
    ".......YYYyyyyyyyyyyyYYY........",
    ".........YyyyyyyyyyyyY..........",
    ".........YyyyyyyyyyyyY..........",
    ".........YyyyyyyyyyyyY..........",
    "........YYyyyyyyyyyyyYY.........",
    "........YyyyyyyyyyyyyyY.........",
    "........YyyyyYYYYYyyyyY.........",
    "........YyyYYY...YYYyyY.........",
    ".......YYyYY.......YYyYY........",
    ".......YYYY.........YYYY........",
    ".......YY.............YY........",
    ".......Y...............Y........",
    "................................",
    "................................",
    "................................",
};

// The pointer's tip is the top-left pixel (0, 0). The shape stays within columns 0 to 19 and rows
// 0 to 29, leaving the rest of the 32 × 32 picture empty.
constexpr std::array<std::string_view, 32> kCursor{
    "k...............................",
    "kk..............................",
    "kkk.............................",
    "kbkk............................",
    "kbbkk...........................",
    "kbbbkkk.........................",
    "kbbbbbkk........................",
    "kbbbbbbkk.......................",
    "kbbbbbbbkk......................",
    "kbbbbbbbbkk.....................",
    "kbbbbbbbbbkkk...................",
    "kbbbbbbbbbbbkk..................",
    "kbbbbbbbbbbbbkk.................",
    "kbbbbbbbbbbbbbkk................",
    "kbbbbbbbbbbbbbbkk...............",
    "kbbbbbbbbbbbbbbbkkk.............",
    "kbbbbbbbbbbkkkkkkkkk............",
    "kbbbbbbbbbbk....................",
    "kbbbbbbbbbbkk...................",
    "kbbbbkkkbbbbk...................",
    "kbbbkk.kkbbbkk..................",
    "kbbkk...kbbbbk..................",
    "kbkk....kkbbbkk.................",
    "kkk......kbbbbk.................",
    "kk.......kkbbbkk................",
    "k.........kbbbbk................",
    "..........kkbbbkk...............",
    "...........kbbkkk...............",
    "...........kkkk.................",
    "............k...................",
    "................................",
    "................................",
};
// clang-format on

constexpr PaletteEntry kClear{'.', platform::kTransparent};
// Shared by the program icon, trophy and cursor palettes, which all draw their outlines with 'k'.
constexpr PaletteEntry kBlack{'k', platform::rgb(0, 0, 0)};
// White 'w' is shared by the help and version marks and by the trophy's highlight.
constexpr PaletteEntry kWhite{'w', platform::rgb(255, 255, 255)};

// '#' is the green invader, 'y' the yellow ruler and 'r' its red starting line. 'o' maps to the
// same black as 'k', so the eyes look like the outline while staying a separate letter in the
// grid.
constexpr std::array<PaletteEntry, 6> kProgramIconPalette{{
    kClear,
    kBlack,
    {'#', platform::rgb(0, 255, 0)},   // the invader
    {'o', platform::rgb(0, 0, 0)},     // its eyes
    {'y', platform::rgb(255, 255, 0)}, // the ruler
    {'r', platform::rgb(255, 0, 0)},   // the red line measuring starts from
}};

// 'b' fills the disc and 'B' is its darker rim; the question mark's white comes from kWhite.
constexpr std::array<PaletteEntry, 4> kHelpPalette{
    {kClear, kWhite, {'b', platform::rgb(40, 120, 255)}, {'B', platform::rgb(10, 60, 170)}}};

// The green counterpart of kHelpPalette: 'e' is the fill and 'E' the rim, with white for the mark.
constexpr std::array<PaletteEntry, 4> kVersionPalette{
    {kClear, kWhite, {'e', platform::rgb(40, 190, 90)}, {'E', platform::rgb(0, 120, 50)}}};

// Six entries cover the six letters of kTrophy: the clear background, the black outline, the white
// highlight, two golds and the brown stand.
constexpr std::array<PaletteEntry, 6> kTrophyPalette{{
    kClear,
    kBlack,
    kWhite,
    {'y', platform::rgb(255, 205, 0)},
    {'Y', platform::rgb(215, 150, 0)},
    {'n', platform::rgb(150, 80, 20)}, // the wooden stand
}};

// This palette has no outline colour. The star's edge is drawn in the darker gold 'Y' instead.
constexpr std::array<PaletteEntry, 3> kStarPalette{
    {kClear, {'y', platform::rgb(255, 215, 0)}, {'Y', platform::rgb(245, 150, 0)}}};

// 'b' fills the pointer inside its black outline; everything else stays clear.
constexpr std::array<PaletteEntry, 3> kCursorPalette{
    {kClear, kBlack, {'b', platform::rgb(0, 90, 255)}}};

} // namespace

// Built from the grid on the first call only. Every later call returns the same shared picture, so
// every window showing the icon holds one picture.
PictureRef programIcon() {
    static const PictureRef picture = share(pictureFromGrid(kProgramIcon, kProgramIconPalette));
    return picture;
}

// Same one-time build as programIcon: made on first use, then shared.
PictureRef helpIcon() {
    static const PictureRef picture = share(pictureFromGrid(kHelp, kHelpPalette));
    return picture;
}

// Built once on first use and shared after that, like the other icons here.
PictureRef versionIcon() {
    static const PictureRef picture = share(pictureFromGrid(kVersion, kVersionPalette));
    return picture;
}

// Both statics are built on the first call, before the switch runs. Even a call with a bad value
// builds both pictures first. 0 gives the trophy and 1 the star; anything else, such as 2 or -1,
// throws std::out_of_range. After a throw, the two pictures stay built for later calls.
PictureRef nameEntryIcon(int which) {
    static const PictureRef trophy = share(pictureFromGrid(kTrophy, kTrophyPalette));
    static const PictureRef star = share(pictureFromGrid(kStar, kStarPalette));
    switch (which) {
    case 0:
        return trophy;
    case 1:
        return star;
    default:
        throw std::out_of_range("name entry icon must be 0 or 1");
    }
}

// Built once on the first call and shared after that, like the icons above.
PictureRef levelCursorPicture() {
    static const PictureRef picture = share(pictureFromGrid(kCursor, kCursorPalette));
    return picture;
}

} // namespace resources
