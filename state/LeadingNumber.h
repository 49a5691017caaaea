// Reads the number at the start of a line of the score file, the way the game always has.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

// Blanks, tabs and line feeds anywhere in the line are skipped; then an optional sign, digits,
// an optional decimal point with digits and an optional exponent (E or D, optional sign,
// digits) are read up to the first character that cannot continue the number. A line that
// does not begin with a number gives 0. The value is rounded half to even; nothing is returned
// when it falls outside the 32-bit signed range.
std::optional<int32_t> leadingNumber(std::string_view line);
