// Spells a label and a number as one part of a test case's name.
#include "tests/support/CaseName.h"

std::string namePart(std::string_view label, long long value) {
    std::string part(label);
    if (value < 0) {
        part += "Minus";
    }
    return part + std::to_string(value < 0 ? -value : value);
}
