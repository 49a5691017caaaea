// The colour band of an invader's height: it picks its picture, its points and their colour.
#pragma once

#include "platform/Color.h"

#include <array>
#include <cstdint>

// 0 red below 80, 1 yellow, 2 green, 3 cyan from 240 up.
inline int16_t colourBand(int16_t height) {
    return static_cast<int16_t>(height / 80);
}

inline platform::Color bandColour(int16_t band) {
    constexpr std::array colours{platform::rgb(255, 0, 0), platform::rgb(255, 255, 0),
                                 platform::rgb(0, 255, 0), platform::rgb(0, 255, 255)};
    return colours.at(static_cast<size_t>(band));
}
