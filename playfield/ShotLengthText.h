// The typed length shown back after a shot, in the level's units.
#pragma once

#include "state/Numbers.h"

#include <cstdint>
#include <string>

// Each number has one leading blank: 239 mm reads " 23cm 9mm" in the levels of both boxes.
inline std::string shotLengthText(int16_t level, int16_t typed) {
    switch (level) {
    case 1:
        return decimalWithBlank(typed / 10) + "cm";
    case 3:
        return decimalWithBlank(typed) + "mm";
    default:
        return decimalWithBlank(typed / 10) + "cm" + decimalWithBlank(typed % 10) + "mm";
    }
}
