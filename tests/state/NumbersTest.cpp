// Tests of the rounding, whole division and number-to-text rules.
#include "state/Numbers.h"

#include <gtest/gtest.h>

#include <limits>
#include <stdexcept>

namespace {

// Halves go to the nearest even whole number: 2.5 gives 2, 3.5 gives 4 and -2.5 gives -2. The
// result stays a double, so 2147483647.5 becomes 2147483648 without overflowing.
TEST(NumbersTest, RoundsHalvesToEven) {
    const struct {
        double value;
        double rounded;
    } cases[] = {{2.5, 2},   {3.5, 4},   {0.5, 0},   {1.5, 2},       {-2.5, -2},
                 {-3.5, -4}, {12.4, 12}, {12.6, 13}, {-0.4, 0},      {-0.6, -1},
                 {7, 7},     {-7, -7},   {0.0, 0},   {1e300, 1e300}, {2147483647.5, 2147483648.0}};
    for (const auto& c : cases) {
        EXPECT_EQ(roundHalfEven(c.value), c.rounded) << c.value;
    }
}

// Both operands are rounded half to even before dividing, and the quotient is then truncated
// toward zero. So 15 / 2.5 becomes 15 / 2 = 7.5, giving 7; 15 / 3.5 becomes 15 / 4, giving 3; and
// 9 / 0.6 becomes 9 / 1.
TEST(NumbersTest, WholeDivisionRoundsOperandsThenTruncates) {
    const struct {
        double dividend;
        double divisor;
        int32_t quotient;
    } cases[] = {
        {7, 2, 3},    {-7, 2, -3},   {7, -2, -3},
        {41, 10, 4},  {100, 10, 10}, {209, 1, 209},
        {2.5, 1, 2},  {3.5, 1, 4},   {15, 2.5, 7},
        {15, 3.5, 3}, {9, 0.6, 9},   {-2147483648.0, 1, std::numeric_limits<int32_t>::min()}};
    for (const auto& c : cases) {
        EXPECT_EQ(wholeDivide(c.dividend, c.divisor), c.quotient)
            << c.dividend << " / " << c.divisor;
    }
}

// A divisor that rounds to 0, such as 0.4, throws domain_error just as 0 does. An operand outside
// int32 after rounding throws out_of_range, and so does the quotient of -2147483648 / -1, which is
// one past the maximum.
TEST(NumbersTest, WholeDivisionRefusesZeroDivisorAndOverflow) {
    EXPECT_THROW(wholeDivide(5, 0), std::domain_error);
    EXPECT_THROW(wholeDivide(5, 0.4), std::domain_error);
    EXPECT_THROW(wholeDivide(3e9, 1), std::out_of_range);
    EXPECT_THROW(wholeDivide(1, 2147483647.5), std::out_of_range);
    EXPECT_THROW(wholeDivide(-2147483648.0, -1), std::out_of_range);
}

// decimalWithBlank puts a blank before zero and positive numbers, while negatives keep their "-".
// decimal never adds the blank.
TEST(NumbersTest, WritesDecimalsWithAndWithoutBlank) {
    const struct {
        int64_t number;
        const char* withBlank;
        const char* plain;
    } cases[] = {{850, " 850", "850"}, {0, " 0", "0"}, {-30, "-30", "-30"}, {300, " 300", "300"}};
    for (const auto& c : cases) {
        EXPECT_EQ(decimalWithBlank(c.number), c.withBlank);
        EXPECT_EQ(decimal(c.number), c.plain);
    }
}

} // namespace
