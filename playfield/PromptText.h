// The two lines and the colour of the prompt beside the input boxes, by mode.
#pragma once

#include "platform/Color.h"

#include <cstdint>
#include <optional>
#include <string>

struct PromptText {
    std::string firstLine;
    std::string secondLine;
    platform::Color background;
};

// Mode 1 asks for a length, mode 2 asks to fire it; mode 0 (hide) and any other have no text.
inline std::optional<PromptText> promptText(int16_t mode) {
    if (mode == 1) {
        return PromptText{"キーボードから", "長さを入れてください", platform::rgb(0, 0, 255)};
    }
    if (mode == 2) {
        return PromptText{"長さがきまったら", "リターン か スペース", platform::rgb(127, 0, 127)};
    }
    return std::nullopt;
}
