// Colours as the screens name them: red, green and blue from 0 to 255, with an alpha channel.
#pragma once

#include <cstdint>

namespace platform {

struct Color {
    uint8_t r = 0;
    uint8_t g = 0;
    uint8_t b = 0;
    uint8_t a = 255;

    friend bool operator==(const Color&, const Color&) = default;
};

constexpr Color rgb(int r, int g, int b) {
    return Color{static_cast<uint8_t>(r), static_cast<uint8_t>(g), static_cast<uint8_t>(b), 255};
}

constexpr Color kTransparent{0, 0, 0, 0};

} // namespace platform
