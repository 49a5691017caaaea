// What each level sets up at the start of a stage: points, input boxes, caption and scale.
#pragma once

#include <array>
#include <cmath>
#include <cstdint>
#include <string>

struct LevelSettings {
    std::array<int16_t, 4> points; // points of a hit by colour band, red to cyan
    int16_t inputBox;              // the box that takes the first digits: 0 cm, 1 mm
    bool showsCentimetres;
    bool showsMillimetres;
    std::string caption;
};

// Levels outside 1 to 4 are treated as the last level, which shares its numbers with level 3.
inline LevelSettings levelSettings(int16_t level) {
    switch (level) {
    case 1:
        return {{20, 30, 40, 50}, 0, true, false, "ピコメトロン        ［レベル］ やさしい"};
    case 2:
        return {{40, 50, 60, 70}, 0, true, true, "ピコメトロン        ［レベル］ ふつう"};
    case 3:
        return {{50, 70, 80, 90}, 1, false, true, "ピコメトロン        ［レベル］ むずかしい"};
    default:
        return {{50, 70, 80, 90}, 0, true, true, "ピコメトロン        ［レベル］ ウルトラ"};
    }
}

// The stage's screen pixels per ruler millimetre from one random draw r in [0, 1): the easiest
// level never gets the finest scale of 5.
inline int16_t pxPerMmFor(int16_t level, float r) {
    const int choices = level == 1 ? 2 : 3;
    // Worked in double: in single precision the highest draw would round up to one more choice.
    return static_cast<int16_t>(std::floor(static_cast<double>(r) * choices + 3));
}
