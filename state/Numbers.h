// The number rules that every screen uses: rounding, whole division and number-to-text.
#pragma once

#include <cstdint>
#include <string>

// Rounds to the nearest whole number; a half goes to the even neighbour (2.5 -> 2, 3.5 -> 4).
double roundHalfEven(double value);

// Divides after rounding both operands half to even, dropping the remainder (truncating toward
// zero). Throws std::out_of_range when an operand does not fit a 32-bit signed integer or the
// quotient does not, and std::domain_error when the divisor rounds to zero.
int32_t wholeDivide(double dividend, double divisor);

// Decimal text with one leading blank when the number is not negative: 850 -> " 850".
std::string decimalWithBlank(int64_t number);

// Decimal text with no blank: 850 -> "850", -30 -> "-30".
std::string decimal(int64_t number);
